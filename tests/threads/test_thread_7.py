"""test_thread_7: calls of test_thread_7_level1 inserted at the entry of
test_thread_7_level0, which all eight threads run four times: each thread
makes its own call while the others run, the eight meet at both barriers,
and 32 calls pass.  A call inserted where a thread is inside level1 already
(level3), or made by a thread that thrds does not hold (the main thread,
its entry cleared, at joinThread), ends the process with status 1; a
thread whose calls never come leaves the others at the barrier, and the
test fails after the barrier's ten seconds; with nothing inserted the
count is 0.  The count must be 32 exactly and no barrier may have given
up, each on its own.  In the first run the count and each barrier counter
are stored under their locks, and none passes the first barrier while its
eighth thread is held back."""
import re

import standin
from delayed_attach import attach_when_ready, held_worker
from inserted_calls import insert_call
from mutatee import Checks, run

TEST = "test_thread_7"
UNIT = re.escape("../src/../src/vantrel/test_thread_7_mutatee")
LEVEL1 = "test_thread_7_level1"


def not_main(m):
    import gdb
    return gdb.selected_thread().ptid[1] != m.pid


def first():
    """True at the first arrival only."""
    seen = []

    def once(m):
        seen.append(m)
        return len(seen) == 1
    return once


BARRIER_GAVE_UP = (r"Not all threads reported.  Perhaps tramp guards are incorrectly preventing "
                   r"some threads from running")

# (what, [(function a call of level1 is inserted into, on which arrivals)],
#  the function of a last insertion that ends the process, writes before the
#  threads start, status, the failure lines' texts)
CASES = [
    ("every thread", [("test_thread_7_level0", None)], None, {}, 0, []),
    ("re-entered", [("test_thread_7_level0", None)], "test_thread_7_level3", {}, 1,
     [r"Error, thread \d+ reentered instrumentation"]),
    ("caller not in thrds", [], "joinThread", {"thrds[0].tid": 0}, 1,
     [r"Error, couldn't find thread id \d+"]),
    ("main thread never instrumented", [("test_thread_7_level0", not_main)], None, {}, 255,
     [BARRIER_GAVE_UP, r"level1 called 28 times.  Expected 32"]),
    # Each half of the verdict alone: the count one above, with every
    # barrier met; every call made, with a barrier that has given up.
    ("one call counted too many", [("test_thread_7_level0", None)], None,
     {"times_level1_called": 1}, 255, [r"level1 called 33 times.  Expected 32"]),
    ("a barrier gave up", [("test_thread_7_level0", None)], None, {"barrier_failed": 1}, 255, []),
]


def guarded(m, seconds=1):
    """Stores and the gate under the stand-in: at each store of the call
    count and of a barrier counter the storing thread holds count_mutex or
    barrier_mutex; the eighth thread to arrive at a barrier first sleeps
    `seconds` (the stand-in makes it call sleep, the others run on), and
    no thread may reach test_thread_7_level2, past the first barrier,
    before that thread is back.  -> the record the checks read."""
    import gdb  # the session runs inside gdb
    seen = {"count": [], "barrier": [], "level2": []}
    entry, sleep = m.addr("my_barrier"), m.addr("sleep")
    counters, arrivals, held = set(), [], {}

    def holds(lock, into):
        def stored(m):
            into.append(m.read("%s.__data.__owner" % lock) == gdb.selected_thread().ptid[1])
            return False
        return stored

    def arrive(m):
        me, esp = gdb.selected_thread().num, m.reg("esp")
        if held and me == held["thread"] and esp == held["esp"] - 4:
            held["back"] = True     # back from sleep: drop its argument
            m.set_reg("esp", held["esp"])
            return False
        counter = m.arg(0)
        if counter not in counters:
            counters.add(counter)
            m.watch("*(int *)%d" % counter, holds("barrier_mutex", seen["barrier"]))
        arrivals.append(me)
        if len(arrivals) == 8:
            held.update(thread=me, esp=esp, back=False)
            m.poke(esp - 8, entry.to_bytes(4, "little") + seconds.to_bytes(4, "little"))
            m.set_reg("esp", esp - 8)
            m.set_reg("eip", sleep)
        return False

    m.watch("times_level1_called", holds("count_mutex", seen["count"]))
    m.at_address(entry, arrive)
    m.at_entry("test_thread_7_level2", lambda m: seen["level2"].append(held.get("back")) and False)
    return seen


def barrier_sleeps(m):
    """(thread, argument) of each sleep in my_barrier, in order."""
    import gdb  # the session runs inside gdb
    seen = []
    m.at_call_site("my_barrier", "sleep", lambda m: seen.append(
        (gdb.selected_thread().ptid[1], m.arg(0))) and False)
    return seen


def failure_lines(text):
    return re.findall(r"^\[%s:\d+\] - (.*)$" % UNIT, text or "", re.M)


def session(m):
    c = Checks()
    for what, points, last, writes, status, lines in CASES:
        m.cmd("delete")
        attach_when_ready(m, TEST, relay=bool(last))
        for func, when in points:
            insert_call(m, func, LEVEL1, when)
        if last:
            insert_call(m, last, LEVEL1, first(), stop=True)
        for lvalue, value in writes.items():
            m.write(lvalue, value)
        watched = guarded(m) if what == "every thread" else None
        sleeps = barrier_sleeps(m) if lines[:1] == [BARRIER_GAVE_UP] else None
        m.write("isAttached", 1)
        if last:
            # The inserted call ends the process: gdb leaves before, since
            # it fails when threads it is stopping vanish under it.
            c.equal(m.cont().kind, "breakpoint", what + ": the last call inserted")
            m.cmd("delete")
            m.cmd("detach")
        r = m.finish()
        c.check(r.status == status, what + ": status",
                "got %r, want %r; log: %r" % (r.status, status, r.log))
        c.equal(r.resume, [TEST] + (["1" if status == 0 else "0"] if status != 1 else []),
                what + ": resume log")
        got = failure_lines(r.log)
        c.check(len(got) == len(lines) and all(re.fullmatch(p, g) for p, g in zip(lines, got)),
                what + ": failure lines", got)
        if sleeps is not None:
            c.check(set(a for _, a in sleeps) == {1} and max(
                sum(1 for t, _ in sleeps if t == lwp) for lwp, _ in sleeps) == 10,
                what + ": the barrier waits by sleep(1), ten times before it gives up",
                sleeps)
        if watched:
            c.equal(watched["count"], [True] * 32, what + ": count_mutex held at each count")
            c.check(len(watched["barrier"]) >= 64 and all(watched["barrier"]),
                    what + ": barrier_mutex held at each barrier store", watched["barrier"])
            c.equal(watched["level2"], [True] * 32,
                    what + ": none past the first barrier before its eighth thread")
    r = run(m.program, ["-run", TEST], log=True)
    c.equal((r.status, failure_lines(r.log)), (255, ["level1 called 0 times.  Expected 32"]),
            "nothing inserted")
    held_worker(m, c, TEST, range(1, 8))
    c.done()


standin.scenario(session, timeout=150)
