"""What /proc/PID/stat tells of a process, read in one place: its state,
parent and CPU time, its children, and a wait until it is stopped.  The
fields are counted after the command name, which may hold spaces and
parentheses of its own.  Also the one way the tests signal a process:
through a descriptor that holds it (Handle, send)."""

import os
import signal
import sys
import time


def fields(pid):
    """The fields of /proc/PID/stat after the command name (OSError when
    the process is gone)."""
    with open("/proc/%d/stat" % pid) as f:
        return f.read().rsplit(")", 1)[1].split()


def _field(pid, k, convert=int):
    try:
        return convert(fields(pid)[k])
    except (OSError, ValueError, IndexError):
        return None


def state(pid):
    """The state letter (R, S, T, t, Z, ...), None when the process is gone."""
    return _field(pid, 0, str)


def parent(pid):
    """The parent's process id, None when the process is gone."""
    return _field(pid, 1)


def cpu_ticks(pid):
    """User and system clock ticks the process has used."""
    f = fields(pid)
    return int(f[11]) + int(f[12])


def alive(pid):
    """True while the process exists and has not ended (is no zombie)."""
    return state(pid) not in (None, "Z", "X")


def children(pid):
    """The process ids whose parent is pid."""
    return [int(p) for p in os.listdir("/proc") if p.isdigit() and parent(int(p)) == pid]


def wait_stopped(pid, timeout=10):
    """Wait until the process is stopped (by a signal or a tracer); True
    when it was within `timeout` seconds, False when it is gone or not
    stopped by then."""
    deadline = time.monotonic() + timeout
    while True:
        s = state(pid)
        if s in ("T", "t"):
            return True
        if s is None or time.monotonic() >= deadline:
            return False
        time.sleep(0.01)


class NoPidfd(OSError):
    """The kernel (or Python) cannot hold a process by a descriptor."""


class Handle:
    """A process held by a descriptor (pidfd): a signal sent through it
    reaches that process or nothing, never a later process that has been
    given the same number.  Take it while the process cannot have been
    reaped yet (a child not waited for, a process gdb holds)."""

    def __init__(self, pid):
        self.pid = pid
        try:
            self.fd = os.pidfd_open(pid)
        except (AttributeError, OSError) as e:
            if isinstance(e, ProcessLookupError):
                raise
            raise NoPidfd("no pidfd support here (pidfd_open: %s): processes are signalled "
                          "only through a descriptor that holds them" % e) from None

    def send(self, sig):
        """Send sig; False once the process has ended and been reaped."""
        try:
            signal.pidfd_send_signal(self.fd, sig)
        except ProcessLookupError:
            return False
        return True

    def close(self):
        if self.fd is not None:
            os.close(self.fd)
            self.fd = None


def send(pid, sig):
    """Send sig to a process that cannot have been reaped yet, through a
    descriptor; False when it is gone."""
    h = Handle(pid)
    try:
        return h.send(sig)
    finally:
        h.close()


def _one_line(kind, value, tb, default=sys.excepthook):
    # A run that cannot hold its processes ends with one line, not a trace.
    if issubclass(kind, NoPidfd):
        sys.stderr.write("FAILED: %s\n" % value)
    else:
        default(kind, value, tb)


sys.excepthook = _one_line
