"""The stand-in's interrupt signals the process it was asked for and
nothing else.  Sent while the process is held at a stop, the SIGINT is
reported at the next continue and the run goes on to its pass.  Asked for a
process that has ended before the delay is over, it sends nothing, also when
another process has been given the same number by then.  (With no process
to interrupt, the session fails with one line: outcomes.py.)"""
import subprocess

import standin
from mutatee import Checks


def numbered(pid, tries=100):
    """A process that has the number pid (the kernel's last number set just
    below it), None where that cannot be set or the number is taken."""
    for _ in range(tries):
        try:
            with open("/proc/sys/kernel/ns_last_pid", "w") as f:
                f.write(str(pid - 1))
        except OSError:
            return None
        proc = subprocess.Popen(["sleep", "30"])
        if proc.pid == pid:
            return proc
        proc.kill()
        proc.wait()
    return None


def session(m):
    c = Checks()
    m.start("-run", "rt_solo")
    sender = m.interrupt(0.2)
    c.equal(sender.wait(30), standin.SENT, "sent to the process held at main")
    stop = m.cont()
    c.equal((stop.kind, stop.signal), ("signal", "SIGINT"), "the next continue stops with it")
    c.equal(m.finish().status, 0, "the run goes on and passes")

    m.start("-run", "rt_solo")
    pid = m.pid
    sender = m.interrupt(3)
    c.equal(m.finish().status, 0, "the process ends before the delay is over")
    other = numbered(pid)
    c.equal(sender.wait(30), standin.ENDED, "nothing sent once the process has ended")
    if other is None:
        print("(not shown here: no other process could be given the number %d)" % pid)
    else:
        c.equal(other.poll(), None, "the process that has its number now gets nothing")
        other.kill()
        other.wait()
    c.done()


standin.scenario(session)
