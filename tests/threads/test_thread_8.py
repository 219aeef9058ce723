"""test_thread_8: once the process has stopped itself, the stand-in runs
check_sync and check_async as one-time code on every thread, each given a
thread's identifier.  Run on the threads they name, every worker is
released and the test passes.  A check run on another thread, given 0, or
run on a thread that thrds does not hold is reported; a worker never
released times out (the stand-in brings its counter close to the fifth
wrap rather than waiting for it); the entry's result names the first kind
of failure: -1 synchronous, -2 asynchronous, -3 time-out."""
import re

import standin
from delayed_attach import attach_when_ready, held_worker
from mutatee import Checks

TEST = "test_thread_8"
UNIT = re.escape("../src/../src/vantrel/test_thread_8_mutatee") + r"\[\d+\]: "
OK = "Thread %d [tid %d] - %s completed successfully"
WRONG = "ERROR: Thread %d [tid %d] - mistakenly ran %s for thread with tid %d"
ZERO = "ERROR: Thread %d [tid %d] - %s is 0"
TIMED_OUT = "ERROR: Thread %d [tid %d] - timed-out in thr_loop"
FAILED = "ERROR: %s failed for %d threads"
SYNC, ASYNC = "oneTimeCode", "oneTimeCodeAsync"


def tid(t):
    return int.from_bytes(t.handle(), "little")


def time_out(m, t):
    """Bring the worker's wait in thr_loop to the end of its fifth wrap."""
    m.thread(t)
    if "thr_loop" not in m.cmd("frame"):
        raise standin.StandinError("thread %d is not in thr_loop" % t.num)
    m.write("timeouts", 4)
    m.write("counter", 0xfffffff0)


# Each case: (what, plan, result).  A plan lists steps over thread indexes
# (0 the main thread, 1 to 4 the workers): ("sync", i, j) runs check_sync on
# thread i given thread j's identifier (None: 0), ("async", i, j) the same
# for check_async, ("forget", i) clears thrds[i], ("time-out", i) lets
# worker i time out.  Its lines are the lines the log must show.
ALL = [(k, i, i) for i in range(5) for k in ("sync", "async")]


def without(steps, *drop):
    return [s for s in ALL if s[:2] not in drop] + list(steps)


CASES = [
    ("every thread", ALL, 0),
    ("sync on the wrong thread", without([("sync", 1, 2), ("time-out", 2)], ("sync", 1),
                                         ("sync", 2)), -1),
    ("sync given 0", without([("sync", 3, None)], ("sync", 3)), -1),
    ("async on the wrong thread and given 0",
     without([("async", 1, 2), ("async", 2, None)], ("async", 1), ("async", 2)), -2),
    ("thread not in thrds", [("forget", 4)] + ALL + [("time-out", 4)], -3),
    # Two kinds at once: the result names the first, every line is there.
    ("sync and async each given 0",
     without([("sync", 3, None), ("async", 1, None)], ("sync", 3), ("async", 1)), -1),
    ("async given 0, a thread not in thrds",
     [("forget", 4)] + without([("async", 1, None)], ("async", 1)) + [("time-out", 4)], -2),
]


def run_plan(m, c, what, plan):
    """Carry out the plan at the self-stop; the log lines it must bring."""
    threads = {}
    for t in m.threads():
        ident = tid(t)
        for i in range(5):
            if m.read("(unsigned long)thrds[%d]" % i) == ident:
                threads[i] = t
    c.equal(sorted(threads), list(range(5)), what + ": every thread in thrds")
    ids = {i: tid(t) for i, t in threads.items()}
    forgotten = set()
    lines = []
    failed = {SYNC: 0, ASYNC: 0}
    for step in plan:
        kind, i = step[:2]
        if kind == "forget":
            m.write("thrds[%d]" % i, 0)
            forgotten.add(i)
        elif kind == "time-out":
            time_out(m, threads[i])
            lines.append(TIMED_OUT % (i, ids[i]))
        else:
            code = SYNC if kind == "sync" else ASYNC
            j = step[2]
            given = 0 if j is None else ids[j]
            m.call("check_" + kind, given, thread=threads[i])
            index = -1 if i in forgotten else i
            if j == i:
                lines.append(OK % (index, ids[i], code))
            else:
                failed[code] += 1
                lines.append(WRONG % (index, ids[i], code, given) if given else
                             ZERO % (index, ids[i], kind + "_test"))
    for i in forgotten:
        m.write("thrds[%d]" % i, ids[i])
    lines += [FAILED % (code, n) for code, n in failed.items() if n]
    return lines


def session(m):
    c = Checks()
    for what, plan, result in CASES:
        m.cmd("delete")
        attach_when_ready(m, TEST)
        m.write("isAttached", 1)
        stop = m.cont()
        c.equal(stop.signal, "SIGSTOP", what + ": the process stops itself")
        results = []
        m.at_exit("test_thread_8_mutatee",
                  lambda m: results.append(m.reg("eax") - (1 << 32) * (m.reg("eax") >> 31)))
        lines = run_plan(m, c, what, plan)
        r = m.finish()
        c.equal(results, [result], what + ": result of the entry function")
        c.equal((r.status, r.resume), (0, [TEST, "1"]) if result == 0 else (255, [TEST, "0"]),
                what + ": status and resume log")
        log = (r.log or "").split("Mutator attached.  Mutatee continuing.\n", 1)[-1]
        got = [re.sub("^" + UNIT, "", l) for l in log.splitlines() if l != "All tests passed."]
        c.equal(sorted(got), sorted(lines), what + ": log lines")
    held_worker(m, c, TEST, range(1, 5))
    c.done()


standin.scenario(session, timeout=150)
