"""test1_12 (insert/remove): the mutator inserts a call of test1_12_call1
into test1_12_func2 before its first call and removes it while the process
has stopped itself, so the call runs exactly once.  Without a mutator the
process stays stopped; continued, it fails with the count 0."""
import os
import signal

import self_stops
import standin
import symbols
from mutatee import Checks

HEADER = "**Failed test #12 (insert/remove and malloc/free)"
TARVO = "TARVO: #12 failed because globalVariable12_1 == %d"

SYMBOLS = [
    ("test1_12_mutatee", "int (void)", "T", None, None),
    ("test1_12_func2", "void (void)", "T", "v", None),
    ("test1_12_call1", "void (void)", "T", "v", None),
    ("'test1_12_mutatee.c'::globalVariable12_1", "volatile int", "b", None, 0),
]


def session(m):
    c = Checks()
    symbols.check(m, c, SYMBOLS)
    self_stops.run_cases(m, "test1_12", [
        ("inserted, then removed while stopped", {},
         ["Passed test #12 (insert/remove and malloc/free)"]),
        ("never removed", {"remove": False}, [HEADER, TARVO % 2]),
        ("never inserted", {"insert": False}, [HEADER, TARVO % 0]),
    ], c)

    # The process really stops itself, and the mutator's work lands.
    m.cmd("delete")
    m.start("-run", "test1_12", log=True)
    self_stops.INSTRUMENT["test1_12"](m)
    r = m.finish()
    c.equal((r.stops, r.status), (1, 0), "self-stops continued; the run passes")

    # No mutator: it stops itself and waits; continued, the count is 0.
    proc = m.spawn("-run", "test1_12", log=True)
    c.check(m.wait_stopped(proc.pid), "stopped itself")
    os.kill(proc.pid, signal.SIGCONT)
    proc.wait()
    r = m.result(proc.returncode)
    c.equal(r.status, 255, "no mutator: exit status")
    c.equal((r.log or "").split("\n")[:-1], [HEADER, TARVO % 0], "no mutator: log")
    c.done()


standin.scenario(session)
