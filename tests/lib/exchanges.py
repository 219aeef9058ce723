"""The mutator's half of the record exchanges of the fork, exec, thread,
stat, group, inferior-call, launch, terminate, detach, temporary-detach and
library mutatees, for the socket peer (peer.py).

Each `play_<test>(s)` runs the whole exchange after the process is started
and returns what it saw; the scenarios check it.  Most take hooks for the
moments where a mutator under a debugger does more (stop threads, read
memory): alone, the hooks are left out and the peer reads and writes the
process's memory through /proc.  `lay_out(cwd, prog)` puts next to a run
what a mutator's harness lays in its working folder: the exec target of
the same build and the outside test libraries."""

import os
import resource
import signal
import struct
import time

import peer
import procstat

# C name and C++ symbol of the addresses the mutatees send.
NAMES = {
    "kr_fork.bp_func": ("bp_func", "_ZL7bp_funcv"),
    "kr_stat.spin_here": ("spin_here", "_ZL9spin_here"),
    "kr_groups.data": ("data", "data"),
    "kr_groups.bp_func": ("bp_func", "_Z7bp_funcv"),
    "kr_irpc.irpc_calltarg": ("irpc_calltarg", "_Z13irpc_calltargv"),
    "kr_irpc.val": ("val", "val"),
    "kr_irpc.busywait": ("busywait", "_ZL8busywait"),
    "ThreadTrampoline": ("ThreadTrampoline", "_Z16ThreadTrampolinePv"),
}


def address(prog, key):
    name, mangled = NAMES[key]
    return peer.function_address(prog, name, mangled)


def sibling(prog, name):
    """The same build of another deliverable."""
    return os.path.join(os.path.dirname(prog), name + build_of(prog))


def build_of(prog):
    """The build suffix of a program path, e.g. "_cxx_pic"."""
    base = os.path.basename(prog)
    for lang in ("_c_", "_cxx_"):
        at = base.rfind(lang)
        if at > 0:
            return base[at:]
    raise peer.PeerError("no build suffix in %s" % base)


def lay_out(cwd, prog, exec_target=True, libraries=True, names=()):
    """Symlinks in cwd: kr_exec_targ of prog's build, libtestA.so and
    libtestB.so (and each of `names` to the exec target as well)."""
    bindir = os.path.dirname(os.path.abspath(prog))
    links = []
    target = os.path.join(bindir, "kr_exec_targ" + build_of(prog))
    if exec_target:
        links.append(("kr_exec_targ" + build_of(prog), target))
    for name in names:
        links.append((name, target))
    if libraries:
        links += [(lib, os.path.join(bindir, lib)) for lib in ("libtestA.so", "libtestB.so")]
    for name, dest in links:
        path = os.path.join(cwd, name)
        if os.path.lexists(path):
            os.unlink(path)
        os.symlink(dest, path)
    return cwd


def read_memory(s, addr, n):
    """n bytes of the mutatee's memory (OSError where nothing is mapped)."""
    with open("/proc/%d/mem" % s.pid, "rb", buffering=0) as mem:
        mem.seek(addr)
        return mem.read(n)


def read_u64(s, addr):
    return struct.unpack("<Q", read_memory(s, addr, 8))[0]


def stop(s, timeout=10):
    """SIGSTOP the mutatee and wait until it is stopped; the exchange fails
    when it is not within `timeout` seconds (what follows relies on it)."""
    s.signal(signal.SIGSTOP)
    if not procstat.wait_stopped(s.pid, timeout):
        raise peer.PeerError("the mutatee did not stop within %g s of SIGSTOP (state %s)"
                             % (timeout, procstat.state(s.pid)))


def spare_descriptors(s, n):
    """Lower the mutatee's open-file limit (soft and hard) so that it can
    open only n more descriptors: the n lowest numbers it has not in use."""
    used = {int(fd) for fd in os.listdir("/proc/%d/fd" % s.pid)}
    free = [fd for fd in range(len(used) + n) if fd not in used]
    limit = free[n - 1] + 1
    resource.prlimit(s.pid, resource.RLIMIT_NOFILE, (limit, limit))
    return limit


def passed_flag(s):
    """The runtime's passedTest[0], read from the process."""
    return struct.unpack("<i", read_memory(s, peer.symbol_address(s.prog, "passedTest"), 4))[0]


# ---- the exchanges ----

def play_fork(s, after_addr=None):
    """send_addr (bp_func) -> syncloc; then the forkinfo series up to
    is_done.  after_addr(addr) runs before the sync record (a debugger's
    breakpoint goes there)."""
    s.connect()
    addr = s.recv("send_addr")[2]
    if after_addr is not None:
        after_addr(addr)
    s.send_sync()
    series = []
    while True:
        code, pid, threaded, done = s.recv("forkinfo")
        series.append({"pid": pid, "is_threaded": threaded, "is_done": done})
        if done or len(series) > 512:
            break
    return {"addr": addr, "series": series}


def play_fork_exec(s):
    """Nothing after the handshake but the one syncloc after the join."""
    s.connect()
    s.recv("syncloc")
    return {"sync": True}


def play_thread(s, expected, before_sync=None):
    """`expected` threadinfo records, then syncloc.  before_sync(records)
    runs while every thread still waits for it."""
    s.connect()
    keys = ("code", "pid", "lwp", "tid", "a_stack_addr", "initial_func", "tls_addr")
    records = [dict(zip(keys, s.recv("threadinfo"))) for _ in range(expected)]
    seen = None
    if before_sync is not None:
        seen = before_sync(records)
    else:
        seen = sorted(int(t) for t in os.listdir("/proc/%d/task" % s.pid))
    s.send_sync()
    return {"records": records, "seen": seen}


def play_thread_cont(s, workers, stop=None, resume=None):
    """With workers: handshake in, handshake out (stop() has stopped the
    threads), handshake in (resume() continues them), allow_exit out.
    Without: only allow_exit."""
    s.connect()
    got = []
    if workers:
        got.append(s.recv("handshake")[0])
        if stop is not None:
            stop()
        s.send("handshake", peer.CODE_HANDSHAKE)
        got.append(s.recv("handshake")[0])
        if resume is not None:
            resume()
    s.send("allow_exit", peer.CODE_ALLOW_EXIT)
    return {"handshakes": got}


def play_stat(s, inspect=None, cycles=10):
    """send_addr (spin_here); per cycle a syncloc, then inspect(addr) or a
    write of 1 into spin_here through /proc releases the threads."""
    s.connect()
    addr = s.recv("send_addr")[2]
    for cycle in range(cycles):
        s.recv("syncloc")
        if inspect is not None:
            inspect(cycle, addr)
        else:
            s.write_memory(addr, struct.pack("<I", 1))
    return {"addr": addr}


def play_groups(s, between=None):
    """Three send_addr (data, bp_func, an unmapped page), then three cycles
    of syncloc in, syncloc out.  between(cycle, addrs) runs before each
    answer; alone the peer reads data and the unmapped page through /proc."""
    s.connect()
    addrs = s.recv_addrs(3)
    seen = {}
    if between is None:
        seen["data"] = read_u64(s, addrs[0])
        try:
            read_memory(s, addrs[2], 4)
            seen["unmapped"] = "readable"
        except OSError as e:
            seen["unmapped"] = e.errno
    for cycle in range(3):
        s.recv("syncloc")
        if between is not None:
            between(cycle, addrs)
        s.send_sync()
    return {"addrs": addrs, "seen": seen}


def play_irpc(s, calls=None):
    """Four send_addr (irpc_calltarg twice, val, busywait); calls(addrs)
    runs the inferior calls; then one syncloc."""
    s.connect()
    addrs = s.recv_addrs(4)
    ran = calls(addrs) if calls is not None else None
    s.send_sync()
    return {"addrs": addrs, "calls": ran}


def play_launch(s):
    s.connect()
    return {"connected": True}


def play_terminate(s, stopped=False, watch=1.0):
    """syncloc in; then the pass must be recorded while the process spins
    (CPU time grows) with every worker blocked; the peer ends it, after
    stopping it first when `stopped`."""
    s.connect()
    s.recv("syncloc")
    deadline = time.time() + 10
    while passed_flag(s) != 1 and time.time() < deadline:
        time.sleep(0.05)
    flag = passed_flag(s)
    before = procstat.cpu_ticks(s.pid)
    time.sleep(watch)
    state, after = procstat.state(s.pid), procstat.cpu_ticks(s.pid)
    tasks = s.tasks()
    if stopped:
        stop(s)
        state = procstat.state(s.pid)
    s.signal(signal.SIGKILL)
    return {"passed": flag, "spun": after - before, "tasks": tasks, "state": state}


def play_detach(s, before_sync=None):
    """syncloc out (before_sync() detaches a debugger first), syncloc back
    (code None: the mutatee closed instead)."""
    s.connect()
    if before_sync is not None:
        before_sync()
    s.send_sync()
    try:
        code = s.recv("syncloc", code=None)[0]
    except peer.PeerError:
        code = None
    return {"code": code}


def tracer(pid):
    """The pid tracing a process, 0 for none."""
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("TracerPid:"):
                return int(line.split()[1])
    return None


def play_temp_detach(s, detach=None, reattach=None, last=peer.CODE_SYNCLOC):
    """syncloc out (detach()), send_addr (eventCount) in, syncloc in; the
    count is read (reattach(addr), or through /proc); then `last` goes out
    (None: the peer closes instead)."""
    s.connect()
    s.send_sync()
    if detach is not None:
        detach()
    addr = s.recv("send_addr")[2]
    s.recv("syncloc")
    if reattach is not None:
        count = reattach(addr)
    else:
        count = read_u64(s, addr)
    if last is None:
        s.close()
    else:
        s.send("syncloc", last)
    return {"addr": addr, "count": count}


def play_library(s):
    """syncloc in, syncloc out."""
    s.connect()
    s.recv("syncloc")
    s.send_sync()
    return {"sync": True}
