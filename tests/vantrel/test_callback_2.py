"""test_callback_2: the mutator's callback at call7_2 counts its calls: ten,
each with 0, before the program sleeps five seconds.  The program never
reports a pass: the verdict is the mutator's, and the run ends as failed."""
import time

import standin
import symbols
from mutatee import Checks

SUM = sum(range(4095))

SYMBOLS = [
    ("test_callback_2_idle", "volatile int", "B", None, 0),
    ("call7_2", "int (int)", "T", "i", None),
    ("test_callback_2_call1", "int (void)", "T", "v", None),
    ("func7_1", "void (void)", "T", "v", None),
    ("test_callback_2_mutatee", "int (void)", "T", None, None),
]

FRAMES = [
    ("call7_2", [("x", "int")], [("i", "int"), ("y", "int")]),
    ("test_callback_2_call1", [], [("x", "int"), ("z", "int"), ("i", "int")]),
    ("func7_1", [], [("x", "int")]),
]


def session(m):
    c = Checks()
    symbols.check(m, c, SYMBOLS)
    symbols.check_frames(c, FRAMES)
    m.start("-run", "test_callback_2", log=True, resumelog=True)
    calls, results = [], []
    m.at_entry("call7_2", lambda m: calls.append(m.arg(0)))
    m.at_exit("call7_2", lambda m: results.append(m.reg("eax")))
    m.at_exit("test_callback_2_call1", lambda m: results.append(("sum", m.reg("eax"))))
    m.at_entry("sleep")
    stop = m.cont()
    c.equal(stop.kind, "breakpoint", "the program goes to sleep")
    c.equal(calls, [0] * 10, "ten calls of call7_2 with 0 before the sleep")
    c.equal(results, [SUM] * 10 + [("sum", 10 * SUM)], "their results and their sum")
    c.equal(m.arg(0), 5, "it sleeps five seconds")
    m.cmd("delete")
    began = time.monotonic()
    r = m.finish()
    c.check(time.monotonic() - began >= 4.9, "the sleep lasts its five seconds")
    c.equal(calls, [0] * 10, "no call after the sleep")
    c.equal(r.status, 255, "the run ends as failed")
    c.equal(r.resume, ["test_callback_2", "0"], "resume log")
    c.equal(r.log, "", "nothing logged")
    c.done()


standin.scenario(session)
