"""What /proc/PID/stat tells of a process, read in one place: its state,
parent and CPU time, its children, and a wait until it is stopped.  The
fields are counted after the command name, which may hold spaces and
parentheses of its own."""

import os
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
