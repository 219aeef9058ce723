"""test1_19 (oneTimeCode): during each of its two self-stops the mutator
runs one function as one-time code.  The second stop comes whatever the
first check found; each failed check logs its own header."""
import os
import signal

import self_stops
import standin
import symbols
from mutatee import Checks

HEADER = "**Failed test #19 (oneTimeCode)"
FIRST = "    globalVariable19_1 contained -559038737, not 1900100 as expected"
SECOND = "    globalVariable19_2 contained -559038737, not 1900200 as expected"

SYMBOLS = [
    ("test1_19_mutatee", "int (void)", "T", None, None),
    ("test1_19_call1", "void (void)", "T", "v", None),
    ("test1_19_call2", "void (void)", "T", "v", None),
    ("'test1_19_mutatee.c'::globalVariable19_1", "int", "d", None, -559038737),
    ("'test1_19_mutatee.c'::globalVariable19_2", "int", "d", None, -559038737),
]


def session(m):
    c = Checks()
    symbols.check(m, c, SYMBOLS)
    self_stops.run_cases(m, "test1_19", [
        ("both run", {}, ["Passed test #19 (oneTimeCode)"]),
        ("neither run", {"runs": (None, None)}, [HEADER, FIRST, HEADER, SECOND]),
        ("only the second run", {"runs": (None, "test1_19_call2")}, [HEADER, FIRST]),
        ("only the first run", {"runs": ("test1_19_call1", None)}, [HEADER, SECOND]),
    ], c)

    # The process really stops itself, and the mutator's work lands.
    m.cmd("delete")
    m.start("-run", "test1_19", log=True)
    self_stops.INSTRUMENT["test1_19"](m)
    r = m.finish()
    c.equal((r.stops, r.status), (2, 0), "self-stops continued; the run passes")

    # No mutator: two self-stops, both checks fail.
    proc = m.spawn("-run", "test1_19", log=True)
    for k in (1, 2):
        c.check(m.wait_stopped(proc.pid), "stop %d" % k)
        os.kill(proc.pid, signal.SIGCONT)
    proc.wait()
    r = m.result(proc.returncode)
    c.equal((r.status, (r.log or "").split("\n")[:-1]), (255, [HEADER, FIRST, HEADER, SECOND]),
            "no mutator: status and log")
    c.done()


standin.scenario(session)
