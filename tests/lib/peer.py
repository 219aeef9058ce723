"""The mutator's end of a process-control mutatee's connection.

A `Session` starts the mutatee with "-signal_fd", makes the listening
UNIX-domain socket, reads the ready byte, writes "un_socket <path>" into the
mutatee's `MutatorSocket` through /proc/PID/mem (tail first, first byte
last), accepts, checks `send_pid` and sends the handshake; a scenario's
script then plays its records with `recv` and `send`.

The same script runs alone (`run_alone`) or inside gdb (`run_gdb`), when
the test also needs breakpoints, stepping or watchpoints.  Inside gdb this
module is gdb's script: gdb attaches to the mutatee, the script runs on a
thread of its own and talks on the socket while the process runs, and
`GdbControl.act` has gdb's main thread stop the process (SIGINT, not passed
on), run a function of the script there (set breakpoints, watchpoints) and
continue.  Hits are counted per breakpoint and thread; a callback on a
breakpoint runs on gdb's main thread while the process is stopped there.
Every wait is bounded and a watchdog kills a mutatee that outlives its
time."""

import importlib.util
import json
import os
import queue
import select
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mutatee  # noqa: E402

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
                 ctl=None, limits=None, path_len=None):
        self.prog = os.path.abspath(prog)
        self.test = test
        self.mt = mt
        self.args = list(args)
        self.cwd = cwd or mutatee.scratch_dir()
        self.io_timeout = io_timeout
        self.ctl = ctl
        self.limits = limits or {}
        self.sockdir = tempfile.mkdtemp(prefix="peer", dir="/tmp")
        self.path = os.path.join(self.sockdir, "s")
        if path_len is not None:
            # A socket path of exactly path_len characters.
            self.path += "x" * (path_len - len(self.path))
        self.listener = None
        self.conn = None
        self.proc = None
        self.ready_r = None
        self.killed = False

    # ---- start-up ----

    def spawn(self, signal_fd=True):
        """Start the mutatee; with signal_fd its ready byte comes on a pipe."""
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(self.path)
        self.listener.listen(1)
        argv = [self.prog]
        fds = ()
        w = None
        if signal_fd:
            self.ready_r, w = os.pipe()
            argv += ["-signal_fd", str(w)]
            fds = (w,)
        argv += mutatee_args(self.test, self.mt, self.args)
        self.out = open(os.path.join(self.cwd, "peer.stdout"), "wb")
        self.err = open(os.path.join(self.cwd, "peer.stderr"), "wb")
        limits = self.limits

        def preexec():
            import resource
            for res, value in limits.items():
                resource.setrlimit(getattr(resource, res), (value, value))

        self.proc = subprocess.Popen(argv, cwd=self.cwd, stdin=subprocess.DEVNULL,
                                     stdout=self.out, stderr=self.err, pass_fds=fds,
                                     preexec_fn=preexec if limits else None)
        if w is not None:
            os.close(w)
        self.pid = self.proc.pid
        return self.pid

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
            text = "un_socket " + self.path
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

    def recv_pid(self):
        code, pid = self.recv("send_pid", code=None)
        if code != CODE_SEND_PID:
            raise PeerError("first record has code %#x, not send_pid" % code)
        if pid != self.pid:
            raise PeerError("send_pid carries %d, the process is %d" % (pid, self.pid))
        return pid

    def connect(self):
        """The whole start-up up to and including the handshake."""
        ready = self.wait_ready()
        if ready != b"X":
            raise PeerError("ready byte %r, not b'X'" % ready)
        self.write_address()
        self.accept()
        self.recv_pid()
        self.send("handshake", CODE_HANDSHAKE)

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
        try:
            os.kill(self.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass

    def finish_files(self):
        self.close()
        self.listener.close()
        for f in (self.out, self.err):
            f.close()
        try:
            os.unlink(self.path)
            os.rmdir(self.sockdir)
        except OSError:
            pass

        def text(name):
            with open(os.path.join(self.cwd, name), errors="replace") as f:
                return f.read()
        return text("peer.stdout"), text("peer.stderr"), \
            mutatee.read_lines(os.path.join(self.cwd, "mutatee_resumelog"))


class Outcome(mutatee.Result):
    """A mutatee's Result plus what the peer saw: `data` (what the script
    returned), `error` (the peer's failure, or None), `elapsed` seconds and
    `debugger` (gdb's own output, inside gdb)."""

    def __init__(self, status, sig, stdout, stderr, resume, workdir, data=None,
                 error=None, elapsed=0.0, debugger=""):
        mutatee.Result.__init__(self, status, sig, stdout, stderr, None, resume, workdir)
        self.data = data
        self.error = error
        self.elapsed = elapsed
        self.debugger = debugger

    def __repr__(self):
        return "%s error=%r data=%r debugger=%r" % (
            mutatee.Result.__repr__(self), self.error, self.data, self.debugger[-1500:])


def _play(session, script, *extra):
    """Run a script; returns (data, error text)."""
    try:
        return script(session, *extra), None
    except PeerError as e:
        return None, str(e)
    except (OSError, struct.error) as e:
        return None, "%s: %s" % (type(e).__name__, e)


def run_alone(prog, test, script, mt=None, args=(), timeout=45, signal_fd=True,
              limits=None, path_len=None):
    """Start the mutatee, play script(session) with it, and wait for its end
    (killed after `timeout` seconds).  limits: resource limits of the
    mutatee ({"RLIMIT_STACK": bytes}); path_len: length of the socket
    path."""
    s = Session(prog, test, mt, args, limits=limits, path_len=path_len)
    start = time.time()
    s.spawn(signal_fd=signal_fd)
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
    """gdb's side: attach, breakpoints and watchpoints with hit counts per
    thread, actions run while the process is stopped, and the end."""

    def __init__(self, gdb):
        self.gdb = gdb
        self.actions = queue.Queue()
        self.hits = {}          # breakpoint number -> {lwp: hits}
        self.callbacks = {}     # breakpoint number -> fn(ctl)
        self.due = []           # breakpoint numbers whose callback is due
        self.exit_code = None
        self.exit_signal = None
        self.last_signal = None
        self.exited = False
        self.failures = []
        self.pid = None

    def command(self, text):
        return self.gdb.execute(text, to_string=True)

    def attach(self, pid):
        self.pid = pid
        for setting in ("set pagination off", "set confirm off",
                        "set print thread-events off",
                        "handle SIGINT stop print nopass"):
            self.command(setting)
        self.gdb.events.stop.connect(self._on_stop)
        self.gdb.events.exited.connect(self._on_exit)
        self.command("attach %d" % pid)
        # stepi moves only the stepped thread; continue moves all.
        self.command("set scheduler-locking step")

    def _on_stop(self, event):
        if isinstance(event, self.gdb.BreakpointEvent):
            lwp = self.gdb.selected_thread().ptid[1]
            for bp in event.breakpoints:
                per = self.hits.setdefault(bp.number, {})
                per[lwp] = per.get(lwp, 0) + 1
                if bp.number in self.callbacks:
                    self.due.append(bp.number)
        elif isinstance(event, self.gdb.SignalEvent) and event.stop_signal != "SIGINT":
            self.last_signal = event.stop_signal

    def _on_exit(self, event):
        self.exited = True
        if hasattr(event, "exit_code"):
            self.exit_code = event.exit_code
        else:
            name = self.last_signal or "SIGKILL"
            self.exit_signal = int(getattr(signal, name, signal.SIGKILL))

    # -- called by the script's thread --

    def act(self, fn, timeout=30):
        """Run fn(ctl) on gdb's main thread while the process is stopped;
        its result."""
        box = {}
        done = threading.Event()
        self.actions.put((fn, box, done))
        try:
            os.kill(self.pid, signal.SIGINT)
        except ProcessLookupError:
            raise PeerError("the mutatee is gone")
        if not done.wait(timeout):
            raise PeerError("gdb did not stop the mutatee in time")
        if "error" in box:
            raise PeerError(box["error"])
        return box.get("value")

    # -- gdb's main thread --

    def lwps(self):
        return sorted(t.ptid[1] for t in self.gdb.selected_inferior().threads())

    def breakpoint(self, spec, kind="break", callback=None):
        """Create a breakpoint or watchpoint ("break", "hbreak", "watch",
        "rwatch", "awatch" with a location); its number."""
        before = {b.number for b in self.gdb.breakpoints()}
        self.command("%s %s" % (kind, spec))
        new = [b for b in self.gdb.breakpoints() if b.number not in before]
        if len(new) != 1:
            raise PeerError("%s %s made %d breakpoints" % (kind, spec, len(new)))
        number = new[0].number
        self.hits[number] = {}
        if callback is not None:
            self.callbacks[number] = callback
        return number

    def delete(self, numbers):
        for n in numbers:
            self.command("delete %d" % n)

    def read_u32(self, addr):
        data = self.gdb.selected_inferior().read_memory(addr, 4)
        return struct.unpack("<I", bytes(data))[0]

    def register(self, name):
        return int(self.gdb.parse_and_eval("$" + name)) & 0xffffffff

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
        out = self.command("info symbol %#x" % pc)
        return out.split()[0] if out and not out.startswith("No symbol") else "?"

    def _run_actions(self):
        while True:
            try:
                fn, box, done = self.actions.get_nowait()
            except queue.Empty:
                return
            try:
                box["value"] = fn(self)
            except Exception as e:  # reported to the script's thread
                box["error"] = "%s: %s" % (type(e).__name__, e)
            done.set()

    def _run_callbacks(self):
        due, self.due = self.due, []
        for number in due:
            try:
                self.callbacks[number](self)
            except Exception as e:
                self.failures.append("callback of breakpoint %d: %s: %s"
                                     % (number, type(e).__name__, e))

    def loop(self):
        """Continue the process until it ends, serving actions and
        callbacks between stops."""
        while not self.exited:
            self._run_actions()
            self._run_callbacks()
            if self.exited:
                break
            try:
                self.command("continue")
            except self.gdb.error as e:
                if not self.exited:
                    self.failures.append("continue: %s" % e)
                    if not self.gdb.selected_inferior().pid:
                        break
                    time.sleep(0.05)
        self._run_actions()


def _gdb_main():
    import gdb
    with open(os.environ["PEER_CONFIG"]) as f:
        cfg = json.load(f)
    spec = importlib.util.spec_from_file_location("scenario", cfg["scenario"])
    scenario = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(scenario)
    script = getattr(scenario, cfg["script"])

    ctl = GdbControl(gdb)
    s = Session(cfg["prog"], cfg["test"], cfg["mt"], cfg["args"], cwd=cfg["cwd"], ctl=ctl)
    start = time.time()
    s.spawn()
    ctl.attach(s.pid)
    played = {}

    def play():
        played["data"], played["error"] = _play(s, script, ctl)
        # Keep the connection until the end: a late send must not meet a
        # closed socket.
    worker = getattr(gdb, "Thread", threading.Thread)(target=play, daemon=True)
    worker.start()
    watchdog = threading.Timer(cfg["timeout"], s.kill)
    watchdog.start()
    ctl.loop()
    watchdog.cancel()
    worker.join(5)
    if worker.is_alive():
        played.setdefault("error", "the script was still running at the end")
    stdout, stderr, resume = s.finish_files()
    error = played.get("error")
    if error is None and ctl.failures:
        error = "; ".join(ctl.failures)
    if s.killed and error is None:
        error = "the mutatee was still running after %d s" % cfg["timeout"]
    hits = {str(k): {str(t): n for t, n in v.items()} for k, v in ctl.hits.items()}
    with open(cfg["out"], "w") as f:
        json.dump({"status": ctl.exit_code, "sig": ctl.exit_signal, "stdout": stdout,
                   "stderr": stderr, "resume": resume, "data": played.get("data"),
                   "error": error, "hits": hits, "elapsed": time.time() - start}, f)


def run_gdb(prog, test, scenario, script, mt=None, args=(), timeout=45):
    """Play scenario's function `script(session, ctl)` with the mutatee
    under gdb; the Outcome also holds `hits`."""
    cwd = mutatee.scratch_dir()
    out = os.path.join(cwd, "peer.json")
    cfg = {"prog": os.path.abspath(prog), "test": test, "mt": mt, "args": list(args),
           "scenario": os.path.abspath(scenario), "script": script, "cwd": cwd,
           "out": out, "timeout": timeout}
    cfgpath = os.path.join(cwd, "peer-config.json")
    with open(cfgpath, "w") as f:
        json.dump(cfg, f)
    env = dict(os.environ, PEER_CONFIG=cfgpath)
    start = time.time()
    try:
        proc = subprocess.run(["gdb", "-nx", "-batch", "-q", "-x", os.path.abspath(__file__)],
                              env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              timeout=timeout + 30)
        debugger = proc.stdout.decode(errors="replace")
    except subprocess.TimeoutExpired as e:
        debugger = (e.stdout or b"").decode(errors="replace") + "\ngdb timed out"
    if not os.path.exists(out):
        return Outcome(None, None, "", "", None, cwd, None,
                       "gdb left no result", time.time() - start, debugger)
    with open(out) as f:
        r = json.load(f)
    o = Outcome(r["status"], r["sig"], r["stdout"], r["stderr"], r["resume"], cwd,
                r["data"], r["error"], r["elapsed"], debugger)
    o.hits = {int(k): {int(t): n for t, n in v.items()} for k, v in r["hits"].items()}
    return o


if __name__ == "__main__" and os.environ.get("PEER_CONFIG"):
    try:
        import gdb  # noqa: F401
    except ImportError:
        gdb = None
    if gdb is not None:
        _gdb_main()


# ---- helpers of the scenarios ----

def is_cxx(prog):
    return "_cxx_" in os.path.basename(prog)


def function_address(prog, name, mangled):
    """Address of a function whose C++ builds give it the name `mangled`."""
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
