"""Sessions that end in each way a scenario can end; run by outcomes.py as
`outcome_session.py <program> <case>`.  Each that starts a mutatee records
its process id in "mutatee.pid" of the working directory."""
import errno
import os

import standin
from mutatee import Checks, skip

NULL_CALL = "((int (*)(void))0)()"


def started(m, *args):
    m.start(*args, log=True)
    with open("mutatee.pid", "w") as f:
        f.write(str(m.pid))


def attached(m, *args):
    proc = m.spawn(*args, log=True)
    with open("mutatee.pid", "w") as f:
        f.write(str(proc.pid))
    m.attach(proc.pid)


def passes(m):
    started(m, "-run", "rt_solo")
    r = m.finish()
    c = Checks()
    c.equal(r.status, 0, "status")
    c.done()


def check_fails(m):
    started(m, "-run", "rt_solo")
    r = m.finish()
    c = Checks()
    c.contains(r.log, "a line the mutatee never writes", "a check that fails")
    c.done()


def skips(m):
    started(m, "-run", "rt_solo")
    skip("no such processor feature")


def call_signal_caught(m):
    """The failed call is reported and leaves the process as it was."""
    started(m, "-run", "rt_solo")
    c = Checks()
    try:
        m.call(NULL_CALL)
        c.check(False, "a call that faults raises CallFailed")
    except standin.CallFailed:
        pass
    c.equal(m.call("rt_solo_func", 1), 8, "next call works")
    c.equal(m.finish().status, 0, "run goes on and passes")
    c.done()


# The failing sessions below leave a mutatee that, let go, would wait 30 s
# for an attach: it must be killed when the session ends.
HANGING = ("-attach", "1", "-run", "rt_solo")


def call_signal(m):
    started(m, *HANGING)
    m.call(NULL_CALL)
    m.finish()


def attached_call_signal(m):
    attached(m, *HANGING)
    m.call(NULL_CALL)


def callback_raises(m):
    started(m, *HANGING)
    m.at_entry("checkIfAttached", lambda m: 1 // 0)
    m.finish()


def hangs(m):
    started(m, *HANGING)
    m.finish()


def interrupt_no_process(m):
    """Nothing started: nothing to interrupt (no signal to a whole group)."""
    m.interrupt(0.1)
    m.start("-run", "rt_solo")


def no_pidfd(m):
    """A kernel that cannot hold a process by a descriptor: the interrupt
    fails with one line, and the mutatee still goes at the end."""
    def unsupported(pid, flags=0):
        raise OSError(errno.ENOSYS, os.strerror(errno.ENOSYS))
    os.pidfd_open = unsupported
    started(m, *HANGING)
    m.interrupt(0.1)


def follow_before_start(m):
    """Kept children asked for before the C library is there: the guard of
    their execs cannot be set."""
    m.follow("parent", detach=False)
    m.start("-run", "rt_solo")


CASES = {f.__name__: f for f in (passes, check_fails, skips, call_signal_caught,
                                 call_signal, attached_call_signal, callback_raises,
                                 hangs, interrupt_no_process, no_pidfd, follow_before_start)}


def session(m):
    CASES[m.argv[0]](m)


standin.scenario(session)
