"""The stand-in on the test-only group mutatee: continuing after a
self-stop (under gdb, or attached while stopped) with and without the
variable the test waits on, and how the run ended (own exit status, a
signal from outside)."""
import signal

import procstat
import standin
from mutatee import Checks


def started(m, row):
    m.start("-run", row, log=True, resumelog=True)


def attached_when_stopped(m, row):
    """Run outside gdb until it stops itself, then attach."""
    proc = m.spawn("-run", row, log=True, resumelog=True)
    m.c.check(m.wait_stopped(proc.pid), "%s stops itself before the attach" % row)
    m.attach(proc.pid)


def stop_then_write(m):
    stop = m.cont()
    m.c.equal((stop.kind, stop.signal), ("signal", "SIGSTOP"), "rt_stop stops itself")
    m.write("rt_stop_continued", 1)


def killed_from_outside(m):
    procstat.send(m.pid, signal.SIGTERM)


def write_continued(m):
    m.write("rt_stop_continued", 1)


# (what, row, how it starts, before finish, status, signal, pass/fail line,
#  resume log, self-stops left for finish)
CASES = [
    ("continued with rt_stop_continued set", "rt_stop", started, stop_then_write,
     0, None, "Passed rt_stop", ["rt_stop", "1"], 0),
    ("continued without it", "rt_stop", started, None,
     255, None, "**Failed** rt_stop: continued without the mutator", ["rt_stop", "0"], 1),
    ("attached while stopped, then set and continued", "rt_stop", attached_when_stopped,
     write_continued, 0, None, "Passed rt_stop", ["rt_stop", "1"], 1),
    ("test that ends the process", "rt_exit", started, None,
     7, None, "rt_exit ends the process", ["rt_exit"], 0),
    ("process killed by a signal", "rt_pass", started, killed_from_outside,
     None, signal.SIGTERM, None, None, 0),
]


def session(m):
    m.c = c = Checks()
    for what, row, how, before, status, sig, line, resume, stops in CASES:
        how(m, row)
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
