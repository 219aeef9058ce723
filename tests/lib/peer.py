"""The mutator's end of a process-control mutatee's connection.

A `Session` starts the mutatee with "-signal_fd", makes the listening
UNIX-domain socket, reads the ready byte, writes "un_socket <path>" into the
mutatee's `MutatorSocket` through /proc/PID/mem (tail first, first byte
last), accepts, checks `send_pid` and sends the handshake; a scenario's
script then plays its records with `recv` and `send`.

The same script runs alone (`run_alone`) or under the stand-in mutator
(`run_standin`, inside gdb) when the test also needs breakpoints, stepping
or watchpoints: gdb attaches to the mutatee, the script runs on a thread of
its own and talks on the socket while the process runs, and
`GdbControl.act` has gdb's main thread stop the process (SIGINT, which gdb
does not pass on), run a function of the script there (set breakpoints,
watchpoints) and continue.  Hits are counted per breakpoint and thread; a
breakpoint's callback runs on gdb's main thread while the process is
stopped there.  Every wait is bounded, and a watchdog kills a mutatee that
outlives its time."""

import os
import queue
import select
import signal
import socket
import struct
import subprocess
import sys
import threading
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mutatee  # noqa: E402
import procstat  # noqa: E402

CODE_SEND_PID = 0xbeef0001
CODE_HANDSHAKE = 0xbeef0002
CODE_ALLOW_EXIT = 0xbeef0003
CODE_SEND_ADDR = 0xbeef0004
CODE_SYNCLOC = 0xbeef0005
CODE_FORKINFO = 0xbeef0006
CODE_THREADINFO = 0xbeef0007

# Little-endian, no native padding: the wire layout of each record.
FORMATS = {
    "send_pid": "<Ii",
    "handshake": "<I",
    "allow_exit": "<I",
    "send_addr": "<IIQ",
    "syncloc": "<I",
    "forkinfo": "<IIII",
    "threadinfo": "<7Q",
}
CODES = {
    "send_pid": CODE_SEND_PID, "handshake": CODE_HANDSHAKE,
    "allow_exit": CODE_ALLOW_EXIT, "send_addr": CODE_SEND_ADDR,
    "syncloc": CODE_SYNCLOC, "forkinfo": CODE_FORKINFO,
    "threadinfo": CODE_THREADINFO,
}

# i386 system calls of a futex wait: futex, futex_time64.
_FUTEX_CALLS = ("240", "422")


class PeerError(Exception):
    """The mutatee did not do what the script expected."""


def symbol_address(prog, name):
    """Address of a symbol in the program's symbol table (C or C++ name)."""
    out = subprocess.run(["nm", prog], stdout=subprocess.PIPE, check=True,
                         universal_newlines=True).stdout
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[2] == name:
            return int(parts[0], 16)
    raise PeerError("no symbol %s in %s" % (name, prog))


def mutatee_args(test, mt=None, args=()):
    """The command line after argv[0]: the ready pipe comes in later."""
    argv = ["-run", test]
    if mt is not None:
        argv += ["-mt", str(mt)]
    return argv + list(args)


class Session:
    """One mutatee and its connection.  `ctl` is None alone, the gdb
    control inside gdb."""

    def __init__(self, prog, test, mt=None, args=(), cwd=None, io_timeout=15,
                 ctl=None, limits=None, path_len=None, argv0=None, ignore=(), wrapper=(),
                 hold=False, socket_name="s"):
        self.prog = os.path.abspath(prog)
        self.argv0 = argv0 or self.prog
        self.test = test
        self.mt = mt
        self.args = list(args)
        self.cwd = cwd or mutatee.scratch_dir()
        self.io_timeout = io_timeout
        self.ctl = ctl
        self.limits = limits or {}
        self.ignore = tuple(ignore)
        self.wrapper = list(wrapper)    # a command that starts the program by argv[0]
        self.hold = hold
        # Short, for the socket path's limit: outside the scratch folder.
        self.sockdir = mutatee.outside_folder("peer")
        self.path = os.path.join(self.sockdir, socket_name)
        self.address = self.path
        if path_len is not None:
            # The same socket named by exactly path_len characters: extra
            # slashes before the file name (a socket cannot be bound at a
            # path of 108 characters or more, but it can be reached so).
            self.address = self.sockdir + "/" * (path_len - len(self.path) + 1) + socket_name
        self.listener = None
        self.conn = None
        self.proc = None
        self.ready_r = None
        self.killed = False

    # ---- start-up ----

    def spawn(self):
        """Start the mutatee; its ready byte comes on a pipe."""
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(self.path)
        self.listener.listen(1)
        self.ready_r, w = os.pipe()
        argv = [self.argv0, "-signal_fd", str(w)] + mutatee_args(self.test, self.mt, self.args)
        self.out = open(os.path.join(self.cwd, "peer.stdout"), "wb")
        self.err = open(os.path.join(self.cwd, "peer.stderr"), "wb")
        limits = self.limits
        ignore = self.ignore

        def preexec():
            import resource
            for res, value in limits.items():
                resource.setrlimit(getattr(resource, res), (value, value))
            # Ignored dispositions stay ignored across the exec.
            for sig in ignore:
                signal.signal(sig, signal.SIG_IGN)

        self.proc = subprocess.Popen(self.wrapper + argv, executable=None if self.wrapper else self.prog,
                                     cwd=self.cwd, stdin=subprocess.DEVNULL,
                                     stdout=self.out, stderr=self.err, pass_fds=(w,),
                                     preexec_fn=preexec if limits or ignore else None)
        os.close(w)
        self.pid = self.proc.pid
        # Held before anything can reap it: the watchdog's SIGKILL reaches
        # this process or nothing.
        self.handle = procstat.Handle(self.pid)
        return self.pid

    def signal(self, sig):
        """Send sig to the mutatee; False when it has ended."""
        return self.handle.send(sig)

    def wait_ready(self, timeout=15):
        """The byte on the ready pipe (b"" when it closed or none came)."""
        r, _, _ = select.select([self.ready_r], [], [], timeout)
        if not r:
            return b""
        return os.read(self.ready_r, 16)

    def tasks(self):
        """Number of threads the mutatee has now."""
        return len(os.listdir("/proc/%d/task" % self.pid))

    def write_memory(self, addr, data):
        with open("/proc/%d/mem" % self.pid, "r+b", buffering=0) as mem:
            mem.seek(addr)
            mem.write(data)

    def write_address(self, text=None):
        """Write "<kind> <address>" into MutatorSocket, tail first, so the
        poller sees the first byte only when the whole text is there."""
        if text is None:
            text = "un_socket " + self.address
        data = text.encode() + b"\0"
        base = symbol_address(self.prog, "MutatorSocket")
        self.write_memory(base + 1, data[1:])
        self.write_memory(base, data[:1])

    def accept(self, timeout=None):
        self.listener.settimeout(timeout or self.io_timeout)
        try:
            self.conn, _ = self.listener.accept()
        except socket.timeout:
            raise PeerError("the mutatee did not connect")
        self.conn.settimeout(self.io_timeout)
        return self.conn

    def peer_credentials(self):
        """(pid, uid, gid) of the process that connected, from the kernel."""
        return struct.unpack("3i", self.conn.getsockopt(socket.SOL_SOCKET, socket.SO_PEERCRED,
                                                        struct.calcsize("3i")))

    def recv_pid(self):
        code, pid = self.recv("send_pid", code=None)
        if code != CODE_SEND_PID:
            raise PeerError("first record has code %#x, not send_pid" % code)
        if pid != self.pid:
            raise PeerError("send_pid carries %d, the process is %d" % (pid, self.pid))
        # The record says who it claims to be; the kernel says who connected.
        cred_pid, cred_uid, _ = self.peer_credentials()
        if (cred_pid, cred_uid) != (self.pid, os.getuid()):
            raise PeerError("the connection comes from pid %d uid %d, not the mutatee %d"
                            % (cred_pid, cred_uid, self.pid))
        return pid

    def connect(self, handshake=True, hold=None):
        """The whole start-up up to and including the handshake (without
        it when handshake is False: the mutatee is left waiting for it).
        With hold (default: the session's), the handshake goes only once
        every worker is seen held at the start gate (held_at_gate)."""
        ready = self.wait_ready()
        if ready != b"X":
            raise PeerError("ready byte %r, not b'X'" % ready)
        self.write_address()
        self.accept()
        self.recv_pid()
        if handshake:
            if self.hold if hold is None else hold:
                self.held_at_gate()
            self.send("handshake", CODE_HANDSHAKE)

    def held_at_gate(self, timeout=10):
        """With the handshake held back: wait, at most `timeout` s, until
        each of the num_threads workers is blocked on the start gate's lock
        (a futex wait on the word at thread_startup_lock), and check that
        nothing came after send_pid.  A worker let go before the handshake
        never comes back to the gate, so the wait fails then.  PeerError
        when either does not hold."""
        gate = function_address(self.prog, "thread_startup_lock", "_ZL19thread_startup_lock")
        with open("/proc/%d/mem" % self.pid, "rb", buffering=0) as mem:
            mem.seek(symbol_address(self.prog, "num_threads"))
            workers = struct.unpack("<i", mem.read(4))[0]
        deadline = time.time() + timeout
        while True:
            where = {}
            for tid in os.listdir("/proc/%d/task" % self.pid):
                if int(tid) != self.pid:
                    try:
                        with open("/proc/%d/task/%s/syscall" % (self.pid, tid)) as f:
                            where[int(tid)] = f.read().split()[:2]
                    except OSError:         # a thread that has just ended
                        where[int(tid)] = ["gone"]
            held = [w[0] in _FUTEX_CALLS and int(w[1], 16) == gate for w in where.values()]
            if len(held) == workers and all(held):
                break
            if time.time() > deadline:
                raise PeerError("before the handshake, %d workers not all held at the start "
                                "gate (%#x): %r" % (workers, gate, where))
            time.sleep(0.01)
        if select.select([self.conn], [], [], 0)[0]:
            raise PeerError("a record came before the handshake: %r" % self.conn.recv(64))

    # ---- records ----

    def recv_bytes(self, size):
        data = b""
        while len(data) < size:
            try:
                chunk = self.conn.recv(size - len(data))
            except socket.timeout:
                raise PeerError("no record from the mutatee (%d of %d bytes)" % (len(data), size))
            if not chunk:
                raise PeerError("the mutatee closed the connection (%d of %d bytes)"
                                % (len(data), size))
            data += chunk
        return data

    def recv(self, kind, code=True):
        """Receive one record; its fields as a tuple.  The code is checked
        unless code is None."""
        fmt = FORMATS[kind]
        fields = struct.unpack(fmt, self.recv_bytes(struct.calcsize(fmt)))
        if code is not None and fields[0] != CODES[kind]:
            raise PeerError("expected %s, got code %#x" % (kind, fields[0]))
        return fields

    def recv_addrs(self, n):
        """n send_addr records: their addresses."""
        return [self.recv("send_addr")[2] for _ in range(n)]

    def send(self, kind, *fields):
        self.conn.sendall(struct.pack(FORMATS[kind], *fields))

    def send_sync(self):
        self.send("syncloc", CODE_SYNCLOC)

    def close(self):
        if self.conn is not None:
            self.conn.close()
            self.conn = None

    # ---- the end ----

    def kill(self):
        self.killed = True
        self.signal(signal.SIGKILL)

    def finish_files(self):
        self.close()
        self.handle.close()
        self.listener.close()
        os.close(self.ready_r)
        for f in (self.out, self.err):
            f.close()
        mutatee.remove_outside_folder(self.sockdir)

        def text(name):
            with open(os.path.join(self.cwd, name), errors="replace") as f:
                return f.read()
        return text("peer.stdout"), text("peer.stderr"), \
            mutatee.read_lines(os.path.join(self.cwd, "mutatee_resumelog"))


class Outcome(mutatee.Result):
    """A mutatee's Result plus what the peer saw: `data` (what the script
    returned), `error` (the peer's failure, or None) and `elapsed` seconds."""

    def __init__(self, status, sig, stdout, stderr, resume, workdir, data=None,
                 error=None, elapsed=0.0):
        mutatee.Result.__init__(self, status, sig, stdout, stderr, None, resume, workdir)
        self.data = data
        self.error = error
        self.elapsed = elapsed

    def __repr__(self):
        return "%s error=%r data=%r" % (mutatee.Result.__repr__(self), self.error, self.data)


def _play(session, script, *extra):
    """Run a script; returns (data, error text)."""
    try:
        return script(session, *extra), None
    except (PeerError, procstat.NoPidfd) as e:
        return None, str(e)
    except Exception:
        return None, traceback.format_exc()


def run_alone(prog, test, script, mt=None, args=(), timeout=45, limits=None,
              path_len=None, cwd=None, argv0=None, ignore=(), wrapper=(), hold=False,
              socket_name="s"):
    """Start the mutatee, play script(session) with it, and wait for its end
    (killed after `timeout` seconds).  limits: resource limits of the
    mutatee ({"RLIMIT_STACK": bytes}); path_len: length of the socket
    path; cwd and argv0: its working directory and the path it is started
    by (default: a scratch folder and the program's absolute path);
    ignore: signals the mutatee starts with ignored (SIGCHLD, SIGPIPE);
    wrapper: a command that starts it by argv0 (memcheck's prefix);
    hold: the handshake waits until the workers are seen at their gate;
    socket_name: the socket's file name in the peer's folder."""
    s = Session(prog, test, mt, args, cwd=cwd, limits=limits, path_len=path_len,
                argv0=argv0, ignore=ignore, wrapper=wrapper, hold=hold,
                socket_name=socket_name)
    start = time.time()
    s.spawn()
    watchdog = threading.Timer(timeout, s.kill)
    watchdog.start()
    data, error = _play(s, script)
    s.close()
    s.proc.wait()
    watchdog.cancel()
    rc = s.proc.returncode
    stdout, stderr, resume = s.finish_files()
    if s.killed and error is None:
        error = "the mutatee was still running after %d s" % timeout
    return Outcome(rc if rc >= 0 else None, -rc if rc < 0 else None, stdout, stderr,
                   resume, s.cwd, data, error, time.time() - start)


# ---- inside gdb ----

class GdbControl:
    """The gdb side of a run, on the stand-in mutator `m` (standin.py):
    attach, breakpoints and watchpoints that count their hits per thread,
    and actions of the script run while the process is stopped."""

    def __init__(self, m):
        self.m = m
        self.gdb = sys.modules["gdb"]
        self.actions = queue.Queue()
        self.hits = {}          # breakpoint number -> {lwp: hits}
        self.status = None
        self.sig = None
        self.pid = None

    def attach(self, pid):
        self.pid = pid
        self.handle = procstat.Handle(pid)      # gdb may reap it: its SIGINTs go here
        self.m.attach(pid)

    # -- called by the script's thread --

    def act(self, fn, timeout=30):
        """Run fn(ctl) on gdb's main thread while the process is stopped
        (SIGINT stops it; gdb does not pass it on); fn's result."""
        box = {}
        done = threading.Event()
        self.actions.put((fn, box, done))
        if not self.handle.send(signal.SIGINT):
            raise PeerError("the mutatee is gone")
        if not done.wait(timeout):
            raise PeerError("gdb did not stop the mutatee in time")
        if "error" in box:
            raise PeerError(box["error"])
        return box.get("value")

    # -- gdb's main thread, inside an action or a callback --

    def breakpoint(self, where, kind="break", callback=None):
        """A breakpoint ("break", "hbreak": where a location) or watchpoint
        ("rwatch", "awatch", "watch": where an expression) whose hits are
        counted by thread; callback(ctl) runs at each hit.  Its number."""
        def hit(m):
            lwp = self.gdb.selected_thread().ptid[1]
            per = self.hits[m.bp.number]
            per[lwp] = per.get(lwp, 0) + 1
            if callback is not None:
                callback(self)
            return False        # keep going
        makers = {"break": self.m.at, "hbreak": self.m.hbreak, "watch": self.m.watch,
                  "rwatch": self.m.rwatch, "awatch": self.m.awatch}
        bp = makers[kind](where, hit)
        self.hits[bp.number] = {}
        return bp.number

    def delete(self, numbers):
        for n in numbers:
            self.m.cmd("delete %d" % n)

    def read_u32(self, addr):
        return struct.unpack("<I", self.m.mem(addr, 4))[0]

    def write_u32(self, addr, value):
        self.m.poke(addr, struct.pack("<I", value & 0xffffffff))

    def register(self, name):
        return self.m.reg(name) & 0xffffffff

    def arg(self, k):
        """Int argument k at a function's first instruction."""
        return self.read_u32(self.register("esp") + 4 * (k + 1))

    def leave(self):
        """Return from the function at once (at its first instruction)."""
        self.m.cmd("return")

    def exit_instead(self, status):
        """At a function's first instruction: end the process by
        _exit(status) instead.  The jump keeps the return address, so the
        word above it is _exit's argument."""
        self.m.poke(self.register("esp") + 4, status.to_bytes(4, "little"))
        self.m.set_reg("eip", self.m.addr("_exit"))

    def lwp(self):
        return self.gdb.selected_thread().ptid[1]

    def stepi(self):
        """One instruction of the selected thread, the others held."""
        self.m.stepi()

    def function_at(self, pc):
        """Plain name of the function holding pc (no C++ parameters)."""
        block = None
        try:
            block = self.gdb.block_for_pc(pc)
        except RuntimeError:
            pass
        while block is not None and block.function is None:
            block = block.superblock
        if block is not None:
            return block.function.name.split("(")[0]
        out = self.m.cmd("info symbol %#x" % pc)
        return out.split()[0] if out and not out.startswith("No symbol") else "?"

    def _run_actions(self):
        while True:
            try:
                fn, box, done = self.actions.get_nowait()
            except queue.Empty:
                return
            try:
                box["value"] = fn(self)
            except Exception as e:  # handed to the script's thread
                box["error"] = "%s: %s" % (type(e).__name__, e)
            done.set()

    def loop(self):
        """Continue the process until it ends, serving actions between
        stops; callbacks run inside the stand-in's continue."""
        while True:
            self._run_actions()
            stop = self.m.cont()
            if stop.kind == "exited":
                self.status, self.sig = stop.status, stop.sig
                break
        self._run_actions()


def run_standin(m, prog, test, script, mt=None, args=(), timeout=45, cwd=None, argv0=None,
                control=None, socket_name="s"):
    """Start the mutatee, attach the stand-in mutator `m` to it and play
    script(session, ctl) on a thread of its own while gdb runs the process;
    the Outcome also holds `hits` ({breakpoint number: {lwp: hits}}).
    cwd, argv0 and socket_name as for run_alone; control: the class of
    `ctl` (a GdbControl by default), which gets the process's Popen as
    `proc`."""
    ctl = (control or GdbControl)(m)
    s = Session(prog, test, mt, args, cwd=cwd, ctl=ctl, argv0=argv0, socket_name=socket_name)
    start = time.time()
    s.spawn()
    ctl.proc = s.proc
    ctl.attach(s.pid)
    played = {}

    def play():
        # The connection stays open until the end: a late send of the
        # mutatee must not meet a closed socket.
        played["data"], played["error"] = _play(s, script, ctl)
    worker = getattr(ctl.gdb, "Thread", threading.Thread)(target=play, daemon=True)
    worker.start()
    watchdog = threading.Timer(timeout, s.kill)
    watchdog.start()
    try:
        ctl.loop()
    finally:
        watchdog.cancel()
    worker.join(5)
    error = played.get("error")
    if worker.is_alive() and error is None:
        error = "the script was still running at the end"
    if s.killed and error is None:
        error = "the mutatee was still running after %d s" % timeout
    for bp in ctl.gdb.breakpoints():     # the next run starts without them
        bp.delete()
    ctl.handle.close()
    stdout, stderr, resume = s.finish_files()
    o = Outcome(ctl.status, ctl.sig, stdout, stderr, resume, s.cwd, played.get("data"),
                error, time.time() - start)
    o.hits = ctl.hits
    o.pid = s.pid
    return o


# ---- helpers of the scenarios ----

def is_cxx(prog):
    return "_cxx_" in os.path.basename(prog)


def function_address(prog, name, mangled):
    """Address of a function or variable whose C++ builds give it the name
    `mangled`."""
    return symbol_address(prog, mangled if is_cxx(prog) else name)


def expect_pass(checks, outcome, test, what):
    """The run ended as a pass: no peer failure, status 0, the pass line,
    and the resume log's name and "1" lines."""
    checks.equal(outcome.error, None, what + ": peer failure")
    checks.equal((outcome.status, outcome.sig), (0, None), what + ": exit status")
    checks.contains(outcome.stdout, "All tests passed.\n", what + ": pass line")
    checks.equal(outcome.resume, [test, "1"], what + ": resume log")


def expect_fail(checks, outcome, test, lines, what, status=255):
    """The run ended as a failure with every text of `lines` on standard
    error, and never with the pass line."""
    checks.equal((outcome.status, outcome.sig), (status, None), what + ": exit status")
    for line in lines:
        checks.contains(outcome.stderr, line, what + ": failure line")
    checks.check("All tests passed." not in outcome.stdout, what + ": no pass line",
                 outcome.stdout)
    if status == 255:
        checks.equal(outcome.resume, [test, "0"], what + ": resume log")


def standin_runs(m, checks, test, script, mts, control=None):
    """Play script under the stand-in once per "-mt" count (with `ctl` of
    the class `control`, as run_standin); each run must pass.  Yields
    (label, outcome) for the runs that brought the script's data back."""
    for mt in mts:
        what = "-mt %d" % mt
        o = run_standin(m, m.program, test, script, mt=mt, control=control)
        expect_pass(checks, o, test, what)
        if checks.check(o.data is not None, what + ": peer data", o):
            yield mt, what, o
