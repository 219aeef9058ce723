"""Attaching as the mutator does to a test started with "-attach <fd>
-delayedattach": the test makes the handshake itself once its threads run;
the stand-in waits for the "T" on the pipe and attaches.  The process is
stopped afterwards and waits for isAttached."""
import os
import select

from standin import StandinError


def attach_when_ready(m, test, *args, seconds=40):
    """Start test outside gdb, attach once it has written "T"; the Popen."""
    r_fd, w_fd = os.pipe()
    proc = m.spawn("-attach", str(w_fd), "-delayedattach", "-run", test, *args,
                   log=True, pass_fds=(w_fd,))
    os.close(w_fd)
    try:
        ready, _, _ = select.select([r_fd], [], [], seconds)
        byte = os.read(r_fd, 1) if ready else None
    finally:
        os.close(r_fd)
    if byte != b"T":
        raise StandinError("no handshake byte from %s within %d s: %r" % (test, seconds, byte))
    m.attach(proc.pid)
    return proc
