"""The stand-in on the test-only group mutatee: continuing after a
self-stop with and without the variable the test waits on, and how the run
ended (own exit status, a signal from outside)."""
import os
import signal

import standin
from mutatee import Checks


def stop_then_write(m):
    stop = m.cont()
    m.c.equal((stop.kind, stop.signal), ("signal", "SIGSTOP"), "rt_stop stops itself")
    m.write("rt_stop_continued", 1)


def killed_from_outside(m):
    os.kill(m.threads()[0].ptid[0], signal.SIGTERM)


# (what, row, before finish, status, signal, pass/fail line, resume log, self-stops left)
CASES = [
    ("continued with rt_stop_continued set", "rt_stop", stop_then_write,
     0, None, "Passed rt_stop", ["rt_stop", "1"], 0),
    ("continued without it", "rt_stop", None,
     255, None, "**Failed** rt_stop: continued without the mutator", ["rt_stop", "0"], 1),
    ("test that ends the process", "rt_exit", None,
     7, None, "rt_exit ends the process", ["rt_exit"], 0),
    ("process killed by a signal", "rt_pass", killed_from_outside,
     None, signal.SIGTERM, None, None, 0),
]


def session(m):
    m.c = c = Checks()
    for what, row, before, status, sig, line, resume, stops in CASES:
        m.start("-run", row, log=True, resumelog=True)
        if before:
            before(m)
        r = m.finish()
        c.equal((r.status, r.sig), (status, sig), what + ": end")
        if line:
            c.contains(r.log, line, what + ": log line")
        c.equal(r.resume, resume, what + ": resume log")
        c.equal(r.stops, stops, what + ": self-stops continued by finish")
    c.done()


standin.scenario(session)
