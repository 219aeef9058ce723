"""The attach handshake's lines reach their stream before the program waits
for the mutator: a mutator that reads them while it attaches must find them
there even when standard output is a pipe or a file, which stdio buffers.
No debugger: the script reads "T" from the pipe, sees the lines while the
program still waits, then sets isAttached through /proc/PID/mem as the
mutator does, and the run goes on to its end."""
import os
import select
import subprocess
import sys
import time

from mutatee import Checks, scratch_dir
from peer import symbol_address
from rtcases import banner, build_of, sibling

WAITING = "mutatee %d: Waiting for mutator to attach...\n"
ATTACHED = "Mutator attached.  Mutatee continuing.\n"
ALL = "All tests passed.\n"

# (case, deliverable, options before "-attach <fd>", where the information
# lines go: "pipe" or "file" for standard output, "log" for a -log file)
CASES = [
    ("standard output a pipe", "rt_solo", [], "pipe"),
    ("standard output a file, banner first", "rt_solo", ["-verbose"], "file"),
    ("handshake made by the test, banner first", "rt_late_attach",
     ["-verbose", "-delayedattach"], "pipe"),
    ("-log file, banner first", "rt_solo", ["-verbose", "-log", "f"], "log"),
]


class Stream:
    """What the program has written so far on one stream."""

    def __init__(self, path=None, pipe=None):
        self.path, self.pipe, self.text = path, pipe, b""

    def read(self):
        if self.pipe is not None:
            while select.select([self.pipe], [], [], 0)[0]:
                chunk = os.read(self.pipe.fileno(), 4096)
                if not chunk:
                    break
                self.text += chunk
        elif os.path.exists(self.path):
            with open(self.path, "rb") as f:
                self.text = f.read()
        return self.text.decode(errors="replace")


def wait_for(stream, want, seconds=10):
    """The stream's text once it starts with `want`, or after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        text = stream.read()
        if text.startswith(want) or time.monotonic() > deadline:
            return text
        time.sleep(0.01)


def attach_flag(pid, address, value=None):
    """isAttached as the mutator sees it, or written when `value` is given."""
    with open("/proc/%d/mem" % pid, "r+b", buffering=0) as mem:
        mem.seek(address)
        if value is None:
            return int.from_bytes(mem.read(4), "little")
        mem.write(value.to_bytes(4, "little"))


def run_case(c, prog, what, name, options, where):
    prog = sibling(prog, name)
    cwd = scratch_dir()
    r_fd, w_fd = os.pipe()
    argv = [prog] + options + ["-attach", str(w_fd), "-run", name]
    out_path = os.path.join(cwd, "stdout")
    stdout = open(out_path, "wb") if where == "file" else subprocess.PIPE
    proc = subprocess.Popen(argv, cwd=cwd, stdin=subprocess.DEVNULL, stdout=stdout,
                            stderr=subprocess.PIPE, pass_fds=(w_fd,))
    os.close(w_fd)
    if where == "file":
        stdout.close()
    try:
        ready = select.select([r_fd], [], [], 10)[0]
        c.equal(os.read(r_fd, 1) if ready else None, b"T", what + ": handshake byte")
        if where == "pipe":
            stream = Stream(pipe=proc.stdout)
        else:
            stream = Stream(path=out_path if where == "file" else os.path.join(cwd, "f"))
        before = (banner(prog, build_of(prog)) if "-verbose" in options else "") + \
            WAITING % proc.pid
        c.equal(wait_for(stream, before), before, what + ": the lines before the wait")
        address = symbol_address(prog, "isAttached")
        waiting = proc.poll() is None and attach_flag(proc.pid, address) == 0
        if c.check(waiting, what + ": still waiting for the mutator"):
            attach_flag(proc.pid, address, 1)
        out, err = proc.communicate(timeout=30)
        out = out or b""
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
        os.close(r_fd)
    c.equal(proc.returncode, 0, what + ": status")
    passed = ("rt_late_attach: ready for the mutator\nPassed rt_late_attach\n"
              if name == "rt_late_attach" else "Passed %s\n" % name)
    # The whole run: what was read while the program waited, and the rest.
    text = stream.text.decode() + out.decode() if where == "pipe" else stream.read()
    if where == "log":
        c.equal((text, out, err), (before + ATTACHED + passed + ALL, b"", b""),
                what + ": every line in the log")
    else:
        c.equal((text, err.decode()), (before + ATTACHED + ALL, passed),
                what + ": standard output, standard error")


c = Checks()
for case in CASES:
    run_case(c, sys.argv[1], *case)
c.done()
