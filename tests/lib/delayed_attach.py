"""Attaching as the mutator does to a test started with "-attach <fd>
-delayedattach": the test makes the handshake itself once its threads run;
the stand-in waits for the "T" on the pipe and attaches.  The process is
stopped afterwards and waits for isAttached.  With relay, the mutatee runs
as the child of status_relay.py, so that its status survives a detach (the
session may then `detach` and `finish`)."""
import os
import select

from standin import StandinError


RELAY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "status_relay.py")


def attach_when_ready(m, test, *args, seconds=40, relay=False):
    """Start test outside gdb, attach once it has written "T"; the Popen
    (with relay, of the relay)."""
    r_fd, w_fd = os.pipe()
    options = ("-attach", str(w_fd), "-delayedattach", "-run", test) + args
    if relay:
        mutatee, m.program = m.program, RELAY
        try:
            proc = m.spawn(*options, log=True, pass_fds=(w_fd,),
                           env={"STATUS_RELAY_PROGRAM": mutatee})
        finally:
            m.program = mutatee
    else:
        proc = m.spawn(*options, log=True, pass_fds=(w_fd,))
    os.close(w_fd)
    try:
        ready, _, _ = select.select([r_fd], [], [], seconds)
        byte = os.read(r_fd, 1) if ready else None
    finally:
        os.close(r_fd)
    if byte != b"T":
        raise StandinError("no handshake byte from %s within %d s: %r" % (test, seconds, byte))
    m.attach(_child(proc.pid) if relay else proc.pid)
    return proc


def _child(pid):
    with open("/proc/%d/task/%d/children" % (pid, pid)) as f:
        return int(f.read().split()[0])
