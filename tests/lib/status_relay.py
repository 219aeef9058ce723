#!/usr/bin/env python3
"""Runs the program named in STATUS_RELAY_PROGRAM with this process's
arguments as its child (descriptors inherited) and ends as it ended: the
same status, or the same signal.  A test that lets gdb detach from a
mutatee that is about to end keeps the mutatee's status this way: gdb, not
its parent, reaps a child that ends while gdb detaches from it."""
import os
import signal
import sys

program = os.environ.pop("STATUS_RELAY_PROGRAM")
pid = os.fork()
if pid == 0:
    os.execv(program, [program] + sys.argv[1:])
_, status = os.waitpid(pid, 0)
if os.WIFSIGNALED(status):
    sig = os.WTERMSIG(status)
    signal.signal(sig, signal.SIG_DFL)
    os.kill(os.getpid(), sig)
sys.exit(os.WEXITSTATUS(status))
