"""Scenarios of the thread tests that spin on a flag until the mutator
writes it: the stand-in runs the test to its spin (the first read of the
flag), shows that it keeps spinning, writes the flag and lets it end; with
"-verbose" the thread helper unit's debug lines show every thread it
created and every lock step."""
import re

import standin
from mutatee import Checks

HELPER = re.escape("../src/vantrel/test_thread") + r"\[\d+\]:  "
CREATED = re.compile("^" + HELPER + r"PTHREAD_CREATE: (\d+)$", re.M)
LOCK_STEP = re.compile("^" + HELPER + r"(creating|destroying|locking|unlocking) lock on thread "
                       r"(\d+)$", re.M)


def to_spin(m, flag):
    """Run until the test's first read of flag: the Stop and the frame."""
    wp = m.rwatch(flag)
    stop = m.cont()
    wp.delete()
    return stop, m.cmd("bt 1")


def main_thread_frames(m):
    m.thread(1)
    return m.cmd("bt")


def held_at_release(body, seen):
    """At the main thread's release of the mutex it held while creating the
    threads, appends to seen the number of threads besides the main one and
    whether none of them has got past its lockLock in body."""
    def check(m):
        frames = []
        for t in m.threads()[1:]:
            m.thread(t)
            frames.append(m.cmd("bt"))
        m.thread(1)
        seen.append((len(frames), all("lockLock" in f or body not in f for f in frames)))
        return False
    return check


def scenario(test, flag, func, idle, release, threads, steps, stderr="", settle=None,
             body=None, at_write=None, fail_first=None):
    """test spins in func while flag holds idle, until the stand-in writes
    release.  threads: the array of the identifiers of the threads it
    creates; steps: lock steps of each kind that the debug lines show;
    stderr: what the test writes there at its end; settle(m, c), if given,
    runs at the spin before the release; body, if given, is the threads'
    function, held at the mutex until func unlocks it; at_write(m, c), if
    given, runs where func itself writes idle into flag, the stand-in
    stopped at that store, and checks what holds there.  fail_first, if
    given, is a lock function of the helper whose first call returns 0 to
    its caller: the log must then hold that step's failure line, once."""
    def session(m):
        c = Checks()
        m.start("-run", test, "-verbose", log=True)
        held = []
        if fail_first:
            failed = []

            def fail(m):
                if not failed:
                    failed.append(m.set_reg("eax", 0))
            m.at_exit(fail_first, fail)
        if body:
            m.at_call_site(func, "unlockLock", held_at_release(body, held))
        if at_write:
            wp = m.watch(flag)
            stop = m.cont()
            wp.delete()
            c.equal((stop.kind, m.read(flag)), ("breakpoint", idle),
                    "stopped at the write of %s" % flag)
            c.contains(m.cmd("bt 1"), func, "the write in %s" % func)
            at_write(m, c)
        stop, where = to_spin(m, flag)
        if body:
            c.equal(held, [(10, True)], "at the release: ten threads, none past lockLock")
        c.equal(stop.kind, "breakpoint", "the test reads %s" % flag)
        c.contains(where, func, "first read in %s" % func)
        c.equal(m.read(flag), idle, "%s while spinning" % flag)
        created = [m.read("(unsigned long)%s[%d]" % (threads, i)) for i in range(10)]
        c.check(len(set(created)) == 10 and 0 not in created,
                "%s holds ten thread identifiers" % threads, created)
        m.interrupt(1)
        stop = m.cont()
        c.equal(stop.signal, "SIGINT", "still spinning a second later")
        c.contains(main_thread_frames(m), func, "main thread still in %s" % func)
        c.equal(m.read(flag), idle, "%s still %d" % (flag, idle))
        if settle:
            settle(m, c)
        m.write(flag, release)
        r = m.finish()
        c.equal(r.status, 255, "status: no pass of its own")
        c.equal(r.resume, [test, "0"], "resume log")
        c.equal(r.stderr, stderr, "standard error")
        c.equal(sorted(int(t) for t in CREATED.findall(r.stdout)), sorted(created),
                "debug lines name every created thread")
        for kind, n in steps.items():
            c.equal(len([s for s in LOCK_STEP.findall(r.stdout) if s[0] == kind]), n,
                    "%s lock debug lines" % kind)
        if fail_first:
            c.equal(re.findall(r"^.*\[\d+\]:  (.*) failed$", r.log or "", re.M), [fail_first],
                    "the failed step's line, once")
        else:
            c.check("failed" not in (r.log or ""), "no failed step", r.log)
        c.done()
    standin.scenario(session)
