"""The stand-in's interrupt signals the process it was asked for and
nothing else.  Sent while the process is held at a stop, the SIGINT is
reported at the next continue and the run goes on to its pass.  Asked for a
process that has ended before the delay is over, it sends nothing, also when
another process has been given the same number by then: shown in a user and
pid namespace of the test's own (unshare), where the test may choose the
next process number without touching the machine's (root in a chroot,
where no user namespace can be made, uses a pid namespace alone); where no
such namespace can be made, the test is skipped.  (With no process to
interrupt, the session fails with one line: outcomes.py.)"""
import os
import subprocess
import sys
import time
import types

import mutatee
import standin
from mutatee import Checks

# The namespaces end with unshare (--kill-child), also when it is killed.
# Any user: a user namespace and a pid namespace.  Root, also inside a
# chroot (where the kernel makes no user namespace, and /proc cannot be
# mounted afresh): a pid namespace alone; ns_last_pid is the writer's own
# namespace's through any /proc.
NAMESPACES = [["unshare", "--user", "--map-root-user", "--pid", "--fork", "--mount-proc",
               "--kill-child"]] + ([["unshare", "--pid", "--fork", "--kill-child"]]
                                   if os.geteuid() == 0 else [])
INSIDE = "in the namespaces"


def set_last_pid(n):
    """The next process of this pid namespace gets the number n + 1."""
    with open("/proc/sys/kernel/ns_last_pid", "w") as f:
        f.write(str(n))


def reuse(delay):
    """Run as the first process of a pid namespace of its own: P is
    interrupted after `delay` by m.interrupt's own code, ends and is reaped;
    Q is then given P's number before the delay is over.  The sender must
    find P ended, and Q must get nothing.  Status 0, 1 with the failures,
    77 when this namespace's next number cannot be set."""
    print(INSIDE, flush=True)
    try:
        set_last_pid(100)
    except OSError as e:
        mutatee.skip("the pid namespace's next number cannot be set: %s" % e)
    c = Checks()
    p = subprocess.Popen(["cat"], stdin=subprocess.PIPE)      # ends at its input's end
    t0 = time.monotonic()
    # m.interrupt as it is, given only what it reads of the Standin.
    sender = standin.Standin.interrupt(types.SimpleNamespace(pid=p.pid), delay)
    p.stdin.close()
    p.wait()
    set_last_pid(p.pid - 1)
    q = subprocess.Popen(["cat"], stdin=subprocess.PIPE)
    late = time.monotonic() - t0
    c.equal(q.pid, p.pid, "the next process is given the ended one's number")
    c.check(late < delay, "the number is given again before the delay is over",
            "%.2f s after the sender's start, delay %g s" % (late, delay))
    c.equal(sender.wait(30), standin.ENDED, "the sender finds the process ended")
    # A SIGINT already sent ends Q before it can read the end of its input.
    q.stdin.close()
    c.equal(q.wait(30), 0, "the process that has its number now gets nothing")
    c.done()


def reuse_in_namespace(c):
    """`reuse` in namespaces of its own, each way of NAMESPACES in turn
    until one can run it; the reasons none could, or None."""
    python = os.environ.get("STANDIN_PYTHON", "python3")
    refused = []
    for namespace in NAMESPACES:
        try:
            r = subprocess.run(namespace + [python, os.path.abspath(__file__), "--reuse", "2"],
                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True, timeout=30)
        except FileNotFoundError:
            return "no unshare (util-linux) here to make a pid namespace of the test's own"
        said = r.stderr.strip().split("\n")[-1]
        if INSIDE in r.stdout and r.returncode != 77:
            break
        if INSIDE in r.stdout:
            refused.append(said.replace("skipped: ", "", 1))
        elif said.startswith("unshare: "):
            refused.append("no such namespace of the test's own: " + said)
        else:
            break
    else:
        return "; ".join(refused)
    c.check(r.returncode == 0, "the number of an ended process, given again, gets nothing",
            "status %d\n    %s" % (r.returncode, r.stderr.strip().replace("\n", "\n    ")))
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
    sender = m.interrupt(3)
    c.equal(m.finish().status, 0, "the process ends before the delay is over")
    c.equal(sender.wait(30), standin.ENDED, "nothing sent once the process has ended")

    skipped = reuse_in_namespace(c)
    if skipped:
        if not c.failures:
            mutatee.skip(skipped)
        sys.stderr.write("(not shown: %s)\n" % skipped)
    c.done()


if __name__ == "__main__" and sys.argv[1:2] == ["--reuse"]:
    reuse(float(sys.argv[2]))
else:
    standin.scenario(session)
