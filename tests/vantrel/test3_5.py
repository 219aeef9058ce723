"""test3_5: sets its core-file limit to 0 and aborts.  Under gdb the process
is seen at its SIGABRT with both limits 0, then ends by the signal; without
a debugger, started with an unlimited core-file limit, it still ends by
SIGABRT without a core file, and its "-verbose" line reaches a pipe."""
import os
import resource
import signal
import subprocess

import lifecycle
import standin
import symbols
from mutatee import Checks, scratch_dir

ROWS = [("test3_5_mutatee", "int (void)", "T", None, None)]


def core_limit(pid):
    with open("/proc/%d/limits" % pid) as f:
        for line in f:
            if line.startswith("Max core file size"):
                return line.split()[4:6]
    return None


def unlimited_core():
    resource.setrlimit(resource.RLIMIT_CORE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))


def session(m):
    c = Checks()
    rlimit = "rlimit" if lifecycle.is_cxx(m) else "struct rlimit"
    symbols.check(m, c, ROWS)
    symbols.check_frames(c, [("test3_5_mutatee", [], [("limit", rlimit)])])

    m.start("-run", "test3_5", log=True, resumelog=True)
    stop = m.cont()
    c.equal(stop.signal, "SIGABRT", "stops at the abort")
    c.contains(m.cmd("bt"), "test3_5_mutatee", "aborting in the entry function")
    c.equal(core_limit(m.pid), ["0", "0"], "soft and hard core-file limits 0")
    r = m.finish()
    c.equal((r.status, r.sig), (None, signal.SIGABRT), "ends by SIGABRT")
    c.equal(r.resume, ["test3_5"], "never returned into the runtime")

    cwd = scratch_dir()
    proc = subprocess.Popen([m.program, "-verbose", "-run", "test3_5"], cwd=cwd,
                            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, preexec_fn=unlimited_core)
    out = proc.stdout.read().decode()
    _, status = os.waitpid(proc.pid, 0)
    proc.returncode = -signal.SIGABRT
    c.check(os.WIFSIGNALED(status) and os.WTERMSIG(status) == signal.SIGABRT,
            "without a debugger: ends by SIGABRT", status)
    with open("/proc/sys/kernel/core_pattern") as f:
        if not f.read().startswith("|"):   # a piped handler gets a core whatever the limit
            c.check(not os.WCOREDUMP(status), "no core dumped", status)
    c.equal([f for f in os.listdir(cwd) if f.startswith("core")], [], "no core file")
    c.check(out.endswith("Mutatee aborting.\n"), "its line reached the pipe", out)
    c.done()


standin.scenario(session)
