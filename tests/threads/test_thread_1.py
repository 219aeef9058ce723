"""test_thread_1: ten threads pass through the instrumentation run-time
library's lock one at a time.  With the library on the search path the test
passes, and at every check exactly one thread is registered as the holder;
a second registered holder (written by the stand-in at the first check)
fails it.  Each thread holds the library's lock at its check and at its
store of subtest1counter, real_lock at its check and at its store of
done_threads.  When the threads are still inside the library's lock after the
five-second wait (the stand-in drops the main thread's release), the test
keeps the library open and passes.  Without the library, or with one that
lacks a lock function, the test fails with the loader's text for what is
missing; with two lookups empty, only the first checked (init, lock,
unlock) is reported."""
import os
import re

import standin
from mutatee import BIN, Checks, run, scratch_dir

TEST = "test_thread_1"
UNIT = re.escape("../src/../src/vantrel/test_thread_1_mutatee")
LIB = "libvantrelAPI_RT.so"
NOT_FOUND = LIB + ": cannot open shared object file: No such file or directory"


def missing(fn, var, blank=" "):
    folder = os.path.join(BIN, "rt_without_" + fn)
    return (folder, ["could not %s:%s%s/%s: undefined symbol: %s" % (
        var, blank, folder, LIB, fn)])


EMPTY = "<empty folder>"

# (what, LD_LIBRARY_PATH (None: unset), the lines after the unit's "path[line]:  ")
CASES = [
    ("library found", BIN, []),
    ("search path unset", None, ["could not open vantrel RT lib: " + NOT_FOUND,
                                 "with LD_LIBRARY_PATH of: <NULL>"]),
    ("library not in the search path", EMPTY, ["could not open vantrel RT lib: " + NOT_FOUND,
                                               "with LD_LIBRARY_PATH of: " + EMPTY]),
    ("no vantrel_init_lock",) + missing("vantrel_init_lock", "VANTRELinit_thelock"),
    ("no vantrel_lock",) + missing("vantrel_lock", "VANTRELlock_thelock"),
    ("no vantrel_unlock",) + missing("vantrel_unlock", "VANTRELunlock_thelock", blank=""),
]


def without_debugger(m, c):
    for what, path, lines in CASES:
        env = {k: v for k, v in os.environ.items() if k != "LD_LIBRARY_PATH"}
        if path == EMPTY:
            path = scratch_dir()
            lines = [l.replace(EMPTY, path) for l in lines]
        if path is not None:
            env["LD_LIBRARY_PATH"] = path
        r = run(m.program, ["-run", TEST], env=env, timeout=60)
        c.equal(r.status, 255 if lines else 0, what + ": status")
        c.equal(r.resume, [TEST, "0" if lines else "1"], what + ": resume log")
        got = [re.sub("^%s\\[\\d+\\]:  " % UNIT, "", l) for l in r.stderr.splitlines()]
        c.equal(got, lines, what + ": failure lines")


def holders(m, c, second_holder, slot=None):
    """Under the stand-in: the registered holders at each check; with
    second_holder the stand-in registers another slot at the first one
    (slot: that slot, at the first check whose holder is another)."""
    what = "second holder written" if second_holder else "holders"
    if slot is not None:
        what += " in slot %d" % slot
    m.cmd("delete")
    m.start("-run", TEST, log=True)
    c.equal((m.read("test1lock.mutex"), m.read("(unsigned long)test1lock.tid")),
            (0, 0xffffff7f), what + ": lock record's initial value")
    seen, written = [], []
    locked = {"check": [], "subtest1counter": [], "done_threads": []}

    def holding(m):
        """(the library's lock held by this thread, real_lock held by it)"""
        import gdb  # the session runs inside gdb
        me = gdb.selected_thread()
        return (m.read("test1lock.mutex") == 1 and m.read("(unsigned long)test1lock.tid")
                == int.from_bytes(me.handle(), "little"),
                m.read("real_lock.__data.__owner") == me.ptid[1])

    def store(name):
        def stored(m):
            locked[name].append(holding(m))
            return False
        return stored

    def check(m):
        held = [i for i in range(10) if m.read("current_locks[%d]" % i)]
        seen.append(held)
        locked["check"].append(holding(m))
        other = slot if slot is not None else (held[0] + 1) % 10 if held else 0
        if second_holder and not written and other not in held:
            m.write("current_locks[%d]" % other, 1)
            written.append(other)
        return False

    m.at_entry("is_only_one", check)
    if not second_holder:
        m.watch("subtest1counter", store("subtest1counter"))
        m.watch("done_threads", store("done_threads"))
    closes = []
    m.at_entry("dlclose", lambda m: closes.append(m.arg(0)) and False)
    r = m.finish()
    c.equal(len(seen), 10, what + ": one check per thread")
    if second_holder:
        c.equal(len(written), 1, what + ": written once")
        c.equal(r.status, 255, what + ": status")
        c.equal(r.resume, [TEST, "0"], what + ": resume log")
    else:
        c.check(all(len(h) == 1 for h in seen), what + ": one holder at each check", seen)
        c.equal(sorted(h[0] for h in seen if h), list(range(10)), what + ": every slot once")
        # Each thread checks and counts inside the library's lock, the
        # check under real_lock too; it counts its end under real_lock.
        c.equal(locked, {"check": [(True, True)] * 10, "subtest1counter": [(True, False)] * 10,
                         "done_threads": [(False, True)] * 10}, what + ": the locks held")
        c.equal(r.status, 0, what + ": status")
        c.equal(r.resume, [TEST, "1"], what + ": resume log")
    c.check("FIXME" not in (r.log or ""), what + ": every thread found in test1threads", r.log)
    c.equal(len(closes), 1, what + ": the library closed once")


def never_released(m, c):
    """The main thread's release of the library lock does nothing: every
    thread stays in vantrel_lock, in the library, past the wait."""
    what = "threads still in the library"
    m.cmd("delete")
    m.start("-run", TEST, log=True)
    closes = []
    m.at_call_site("func1_1", "createThreads", lambda m: m.skip("vantrel_unlock") and False)
    m.at_entry("dlclose", lambda m: closes.append(m.arg(0)) and False)
    r = m.finish()
    c.equal(closes, [], what + ": the library stays open")
    c.equal((r.status, r.sig), (0, None), what + ": status: passed, no crash")
    c.equal(r.resume, [TEST, "1"], what + ": resume log")


# (which lookups come back empty, 0 first: init, lock, unlock; the one
# line: the first of them in that order)
TWO_MISSING = [
    ((0, 2), "could not VANTRELinit_thelock: unknown error"),
    ((1, 2), "could not VANTRELlock_thelock: unknown error"),
]


def two_missing(m, c):
    """Under the stand-in, two of the library's lookups come back null (the
    loader reports no error for them): the test fails with the line of the
    first one checked only."""
    for empty, line in TWO_MISSING:
        what = "lookups %r empty" % (empty,)
        m.cmd("delete")
        m.start("-run", TEST, log=True)
        for k, (_, back) in enumerate(m.call_sites("func1_1", "dlsym")):
            if k in empty:
                m.at_address(back, lambda m: m.set_reg("eax", 0))
        r = m.finish()
        got = [re.sub("^%s\\[\\d+\\]:  " % UNIT, "", l) for l in (r.log or "").splitlines()]
        c.equal((r.status, got[-1:]), (255, [line]), what + ": status and the one line")
        c.equal(sum("could not" in l for l in got), 1, what + ": one lookup reported")


def session(m):
    c = Checks()
    without_debugger(m, c)
    two_missing(m, c)
    holders(m, c, False)
    holders(m, c, True)
    # The count of holders runs over every slot, the first and the last.
    holders(m, c, True, slot=0)
    holders(m, c, True, slot=9)
    never_released(m, c)
    c.done()


standin.scenario(session, timeout=150)
