"""The stand-in mutator: plays the mutator's half of a test with gdb.

A scenario script ends with `standin.scenario(session)`.  Run by plain
python3 as `python3 script.py <program> [args...]`, it re-runs itself inside
`gdb -batch` under a watchdog (`timeout`, default 60 s: the mutatee and gdb
are killed and the test fails), with the gdb the build found (in
STANDIN_GDB) once it has shown it can call and write registers here; inside
gdb it calls `session(m)` with a `Standin` for the program.  Exit status:
0 pass, 1 fail, 77 skip (what `Checks.done()` / `skip()` of mutatee.py exit
with; a session that returns normally passes).  On failure the tails of the
mutatee's log, stdout, stderr and of gdb's transcript are printed, after
the session's FAILED lines, and then the tail of what gdb printed itself.

    m.program, m.argv              program path and the script's further args
    m.start(*args, argv0=, cwd=, env=, log=, resumelog=)
                                   run under gdb, stopped at main's first
                                   instruction (options as mutatee.run; env:
                                   variables to add, None to remove)
    m.spawn(*args, ..., pass_fds=) start outside gdb: a Popen (attach later)
    m.attach(pid)                  attach; the process is stopped after it
    m.wait_stopped(pid)            wait for a process outside gdb to stop
    m.pid                          process id of the selected inferior
    m.interrupt(after)             SIGINT to it in `after` s (out of a spin);
                                   to that process only, even when it has
                                   ended and its number is another's by
                                   then; -> the sender, a Popen (status
                                   standin.SENT or standin.ENDED: the
                                   process had ended)
    m.at_entry(f, cb)              callback at f's first instruction
    m.at_exit(f, cb)               ... at each `ret` of f
    m.at_call_site(caller, callee, cb)  ... at each `call` of callee in caller
    m.at_address(addr, cb), m.at(where, cb), m.hbreak(where, cb)
    m.watch/awatch/rwatch(expr, cb)     watchpoints
    m.catch("fork"|"vfork"|"exec", cb)  catchpoints
    m.replace(f, g), m.skip(f)     run g instead of f (int result) / return at once
    m.replace_call(caller, callee, g=None)  the call sites call g, or nothing
    m.call(f, *args, thread=None)  inferior call on one thread (others held);
                                   a signal in it raises CallFailed
    m.read(expr), m.write(lvalue, value)  value: a number or a gdb expression
    m.string(expr)                 text at a char pointer or array
    m.arg(k)                       int argument k (0 first) at an entry, exit
                                   or call-site stop
    m.reg(name), m.set_reg(name, v), m.mem(addr, n), m.poke(addr, data),
    m.addr(name), m.instructions(f), m.call_sites(caller, callee)
                                   disassembly: (address, mnemonic, operands)
                                   rows; (address, next address) of calls
    m.code_changes()               (file, offset) where the selected process's
                                   code differs from its file (at a stop
                                   gdb's breakpoints are out: none expected)
    m.threads(), m.thread(t)       threads of the inferior; select one
    m.threads_selected()           number of the selected thread
    m.stepi(n=1, thread=None), m.step(...), m.next(...)
                                   step one thread, others held (a step
                                   that the exec guard's breakpoint at
                                   execve ends: kind "stopped")
    m.follow(mode="parent", detach=True)    fork following (kept children: a
                                   process entering execve runs alone until
                                   it has exec'd or the call failed; after
                                   start or attach, else the session fails)
    m.cont()                       continue until a stop for the session:
                                   a breakpoint without callback (or whose
                                   callback returned True), a signal, an exit
                                   -> Stop(kind, signal, breakpoints, status, sig)
    m.finish()                     continue to the end (self-stops continued)
                                   -> mutatee.Result + .stops, .exits
    m.cmd(text)                    any gdb command; its output
A callback gets the Standin; `m.bp` is the breakpoint that hit.  File-static
names are written "'file.c'::name".  Expressions take the syntax of the
selected frame's language (Fortran inside a Fortran routine:
"block_%field_").  The session's breakpoints are off during `m.call` and stay
from one run to the next (`m.cmd("delete")` clears them).  A breakpoint
belongs to the program it was set in (the selected process's): it is in
force there and in the processes forked from it until they exec; after an
exec of the same program it applies again (one by name resolved anew),
after an exec into another program it is neither set nor reported there.

How the pieces fit: this module runs the session (the outer process, the
watchdog, the report) and holds the Standin, which drives gdb.  Every
resume of the Standin (a continue, a step, a resuming `cmd`) goes through
exec_alone.ExecAlone, the guard that `m.follow(detach=False)` sets: a
followed thread that enters execve runs alone until its exec
(exec_alone.py says why).  What /proc/PID/stat tells of a process, and
signals sent through a descriptor that holds it, come from procstat.py;
starting a program's command line,
its results and the checks, from mutatee.py.
"""

import contextlib
import json
import os
import re
import shlex
import signal
import subprocess
import sys
import tempfile
import time
import traceback

if __name__ == "__main__" and sys.argv[1:2] == ["--exec-as"]:
    # Exec wrapper of `m.start`: run the program in the chosen working
    # directory with the chosen argv[0].
    os.chdir(sys.argv[3])
    os.execv(sys.argv[4], [sys.argv[2]] + sys.argv[5:])

# The interrupt sender's statuses: sent, the process had ended (anything
# else is the sender's own failure, e.g. 1 for an uncaught exception).
SENT, ENDED = 0, 3

if __name__ == "__main__" and sys.argv[1:2] == ["--interrupt"]:
    # The sender of `m.interrupt`: after the delay, SIGINT through the
    # process's descriptor, which names that process and no later one of
    # the same number.
    time.sleep(float(sys.argv[3]))
    try:
        signal.pidfd_send_signal(int(sys.argv[2]), signal.SIGINT)
    except ProcessLookupError:
        sys.exit(ENDED)
    sys.exit(SENT)

import exec_alone
import mutatee
import procstat

try:
    import gdb
except ImportError:
    gdb = None

LIBDIR = os.path.dirname(os.path.abspath(__file__))


class StandinError(Exception):
    """The stand-in could not do what the session asked."""


class CallFailed(StandinError):
    """An inferior call did not complete (a signal, a breakpoint inside it)."""


class Stop:
    """Why `cont` or a step returned: kind is "breakpoint", "signal",
    "stopped" (a step ended) or "exited" (then status/sig hold the end)."""

    def __init__(self, kind, signal=None, breakpoints=(), status=None, sig=None):
        self.kind = kind
        self.signal = signal
        self.breakpoints = list(breakpoints)
        self.status = status
        self.sig = sig
        self.guard = False      # only the exec guard's own breakpoints stopped it
        self.output = ""

    def __repr__(self):
        return "Stop(%s, signal=%r, bps=%r, status=%r, sig=%r)" % (
            self.kind, self.signal, [b.number for b in self.breakpoints], self.status, self.sig)


def _pyvalue(v):
    code = v.type.strip_typedefs().code
    if code == gdb.TYPE_CODE_VOID:
        return None
    if code == gdb.TYPE_CODE_FLT:
        return float(v)
    if code in (gdb.TYPE_CODE_INT, gdb.TYPE_CODE_ENUM, gdb.TYPE_CODE_BOOL,
                gdb.TYPE_CODE_CHAR, gdb.TYPE_CODE_PTR):
        return int(v)
    return v


def _literal(value):
    return str(value) if isinstance(value, (int, float)) else value


# gdb commands that resume the program (the stand-in's own and a
# session's through `cmd` alike go through the exec guard).
_RESUMES = {"continue", "c", "fg", "step", "s", "stepi", "si", "next", "n", "nexti", "ni",
            "finish", "fin", "until", "u", "advance", "jump", "j", "signal"}

# i386 system calls that create threads, the flag that makes them do so,
# and what eax holds while such a call has not returned (-ENOSYS).
_SYS_CLONE, _SYS_CLONE3, _CLONE_THREAD, _ENOSYS = 120, 435, 0x10000, 0xffffffda

_LINE = re.compile(r"^\s*(?:=>)?\s*(0x[0-9a-f]+)(?:\s*<[^>]*>)?:\s*(\S+)\s*(.*)$")
_TARGET = re.compile(r"^(0x[0-9a-f]+)(?:\s*<([^>]*)>)?")


class Standin:
    """The stand-in mutator for one session (see the module's docstring)."""

    def __init__(self, program, argv=()):
        self.program = os.path.abspath(program) if program else None
        self.argv = list(argv)
        self.bp = None
        self.spawned = []
        self._proc = None
        self.exits = {}
        self._callbacks = {}
        self._argbase = {}
        self._event = None
        self._pids = {}
        self._run = None
        self._transcript = []
        self._exec = exec_alone.ExecAlone(self)
        self._locked = False        # scheduler-locking still to be undone
        self._capture = tempfile.mkdtemp(prefix="standin-", dir=os.getcwd())
        self._environ = json.loads(os.environ.pop("STANDIN_ENV", "null")) or {
            k: v for k, v in os.environ.items() if k not in ("LINES", "COLUMNS")}
        gdb.events.stop.connect(self._on_stop)
        gdb.events.exited.connect(self._on_exit)
        gdb.events.new_thread.connect(self._note_pids)
        self._owners = {}           # breakpoint number -> [its program, its hits]
        self._real = {}             # a program file's name -> its real path
        self._confining = False
        gdb.events.breakpoint_created.connect(self._own)
        gdb.events.breakpoint_modified.connect(self._confine)
        for setting in ("pagination off", "confirm off", "width 0", "height 0",
                        "breakpoint pending off", "unwindonsignal on",
                        "print asm-demangle on", "startup-with-shell on"):
            self.cmd("set " + setting)
        # A self-stop is the mutator's cue: stop there, continue without it.
        self.cmd("handle SIGSTOP stop print nopass")

    # -- gdb plumbing ---------------------------------------------------
    def cmd(self, text, keep=True):
        """Run one gdb command; its output (also kept for the failure report
        unless keep is False).  A command that resumes the program goes
        through the exec guard, as the stand-in's own resumes do."""
        word = text.split(None, 1)[:1]
        if word and word[0] in _RESUMES:
            bp = self.bp
            try:
                return self._resume(text, keep=keep).output
            finally:
                self.bp = bp
        return self._execute(text, keep)

    def _execute(self, text, keep=True):
        try:
            out = gdb.execute(text, to_string=True)
        except gdb.error as e:
            self._transcript.append("(gdb) %s\n%s\n" % (text, e))
            raise StandinError("gdb: %s: %s" % (text, e))
        if keep:
            self._transcript.append("(gdb) %s\n%s" % (text, out))
        return out

    def _note_pids(self, ev=None):
        for inf in gdb.inferiors():
            if inf.pid:
                self._pids[inf.num] = inf.pid

    def _on_stop(self, ev):
        self._event = ev
        self._note_pids()

    def _on_exit(self, ev):
        code = getattr(ev, "exit_code", None)
        sig = None
        if code is None:
            try:
                sig = int(gdb.parse_and_eval("$_exitsignal"))
            except (gdb.error, TypeError):
                pass
        pid = self._pids.get(ev.inferior.num)
        self.exits[pid] = (code, sig)
        self._event = ev

    # -- a breakpoint belongs to the program it was set in --------------
    # gdb keeps a breakpoint's locations in every process that holds its
    # program space: a forked child's copy, and also the same process after
    # an exec into another program, where an address breakpoint would be
    # written into that program's code at the same address (every program
    # here loads at one address) and a position-independent one (the shell
    # of system()) would fail the resume.  Each location is therefore kept
    # enabled only where the program the breakpoint was set in runs, checked
    # whenever gdb sets the locations again (a fork, an exec, a library).
    def _program(self, inferior=None):
        name = (inferior or gdb.selected_inferior()).progspace.filename
        if name and name not in self._real:
            self._real[name] = os.path.realpath(name)
        return self._real.get(name)

    def _own(self, bp):
        if bp.number > 0 and bp.type in (gdb.BP_BREAKPOINT, gdb.BP_HARDWARE_BREAKPOINT):
            self._owners[bp.number] = [self._program() or self.program, bp.hit_count]
            self._confine(bp)

    def _confine(self, bp):
        owned = self._owners.get(bp.number)
        if owned is None or self._confining or not bp.is_valid():
            return
        owner, hits = owned
        if bp.hit_count != hits:
            owned[1] = bp.hit_count     # a hit: the locations are as they were
            return
        self._confining = True      # a location's change is a change of bp too
        try:
            inferiors = {i.num: i for i in gdb.inferiors()}
            for loc in bp.locations:
                programs = {self._program(inferiors[n]) for n in loc.thread_groups
                            if n in inferiors}
                if programs and loc.enabled != (programs == {owner}):
                    loc.enabled = programs == {owner}
        finally:
            self._confining = False

    def _resume(self, command, keep=True):
        """Resume with `command` through the exec guard; the Stop that ended
        it (the guard's own breakpoints left out of it)."""
        return self._exec.resume(command, keep)

    def _raw_resume(self, command, keep=True):
        """Resume with `command` as it stands; the Stop that ended it."""
        self._event = None
        self.bp = None
        output = self._execute(command, keep)
        if self._locked:
            self._unlock()
        ev = self._event
        if isinstance(ev, gdb.ExitedEvent):
            status, sig = self.exits[self._pids.get(ev.inferior.num)]
            stop = Stop("exited", status=status, sig=sig)
        elif isinstance(ev, gdb.BreakpointEvent):
            stop = Stop("breakpoint", breakpoints=ev.breakpoints)
        elif isinstance(ev, gdb.SignalEvent):
            stop = Stop("signal", signal=ev.stop_signal)
        else:
            stop = Stop("stopped")
        stop.output = output
        return stop

    def _live(self):
        return [i for i in gdb.inferiors() if i.pid]

    # -- starting and attaching ----------------------------------------
    def _command(self, args, argv0, cwd, log, resumelog):
        """A new run: gdb back on inferior 1 alone, nothing recorded yet."""
        argv, cwd, logpath, resumepath = mutatee.command(
            self.program, args, argv0, cwd, log, resumelog)
        self._run = (cwd, logpath, resumepath)
        self.cmd("inferior 1")
        others = [i.num for i in gdb.inferiors() if i.num != 1 and not i.pid]
        if others:
            self.cmd("remove-inferiors " + " ".join(map(str, others)))
        self.exits = {}
        self._pids = {}
        self._proc = None
        self._exec.reset()
        return argv, cwd

    def _environment(self, env):
        """The scenario's own environment (not gdb's, which adds LINES,
        COLUMNS and ours) with `env` applied."""
        environ = dict(self._environ)
        for name, value in (env or {}).items():
            environ.pop(name, None)
            if value is not None:
                environ[name] = value
        return environ

    def _out(self, name):
        return os.path.join(self._capture, name)

    def start(self, *args, argv0=None, cwd=None, env=None, log=False, resumelog=False):
        """Run the program under gdb; stopped at the first instruction of main."""
        argv, cwd = self._command(args, argv0, cwd, log, resumelog)
        self.cmd("file " + self.program)
        self.cmd("unset environment")
        for name, value in self._environment(env).items():
            self.cmd("set environment %s=%s" % (name, value), keep=False)
        self.cmd("set exec-wrapper " + " ".join(shlex.quote(a) for a in (
            os.environ.get("STANDIN_PYTHON", "python3"), os.path.abspath(__file__),
            "--exec-as", argv[0], cwd)))
        self.cmd("set args %s < /dev/null > %s 2> %s" % (
            " ".join(shlex.quote(a) for a in argv[1:]),
            shlex.quote(self._out("stdout")), shlex.quote(self._out("stderr"))))
        self.cmd("tbreak *%d" % self.addr("main"))
        stop = self._resume("run")
        if stop.kind != "breakpoint":
            raise StandinError("the program did not reach main: %r" % stop)
        return stop

    def spawn(self, *args, argv0=None, cwd=None, env=None, log=False, resumelog=False,
              pass_fds=()):
        """Start the program outside gdb (to attach to it); a Popen."""
        argv, cwd = self._command(args, argv0, cwd, log, resumelog)
        environ = self._environment(env)
        with open(self._out("stdout"), "wb") as out, open(self._out("stderr"), "wb") as err:
            proc = subprocess.Popen(argv, executable=self.program, cwd=cwd, env=environ,
                                    stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                                    pass_fds=pass_fds)
        self.spawned.append(proc)
        self._proc = proc
        return proc

    def wait_stopped(self, pid, timeout=10):
        """Wait until a process outside gdb has stopped (e.g. stopped
        itself); True when it did within `timeout` seconds."""
        return procstat.wait_stopped(pid, timeout)

    def attach(self, pid):
        """Attach to a running process; it is stopped afterwards."""
        if self.program:
            self.cmd("file " + self.program)
        self.cmd("attach %d" % pid)
        self._pids[gdb.selected_inferior().num] = pid

    @property
    def pid(self):
        """Process id of the selected inferior (0 when it has none)."""
        return gdb.selected_inferior().pid

    def interrupt(self, after, pid=None):
        """Send SIGINT to the process (default: the selected one) after
        `after` seconds, so that a `cont` into a spin comes back.  The
        process is held by a descriptor from now on: when it has ended by
        then, nothing is sent, also when its number belongs to another
        process.  The sender: a Popen, status SENT when it sent the signal,
        ENDED when the process had ended."""
        pid = pid or self.pid
        if not pid:
            raise StandinError("interrupt: the selected inferior has no process")
        try:
            handle = procstat.Handle(pid)
        except ProcessLookupError:
            raise StandinError("interrupt: no process %d" % pid)
        except procstat.NoPidfd as e:
            raise StandinError("interrupt: %s" % e)
        try:
            return subprocess.Popen(
                [os.environ.get("STANDIN_PYTHON", "python3"), os.path.abspath(__file__),
                 "--interrupt", str(handle.fd), str(after)], pass_fds=(handle.fd,))
        finally:
            handle.close()

    # -- continuing --------------------------------------------------------
    def cont(self):
        """Continue, running callbacks, until a stop for the session."""
        while True:
            stop = self._resume("continue")
            if stop.guard:
                continue
            if stop.kind != "breakpoint":
                return stop
            if self._run_callbacks(stop.breakpoints):
                return stop

    def _run_callbacks(self, bps):
        """Run the callbacks of the breakpoints that hit; True to stop."""
        stop = False
        for bp in bps:
            cb = self._callbacks.get(bp.number)
            self.bp = bp
            if cb is None or cb(self):
                stop = True
        self.bp = None
        return stop

    def finish(self):
        """Continue to the end of every inferior; the Result of the process
        started or attached (with .stops, the self-stops continued, and
        .exits, (status, sig) by pid of every process that ended)."""
        stops = 0
        while self._live():
            if not gdb.selected_inferior().pid:
                # Switch without printing a frame: its process may be gone
                # already, with its exit still to be reported.
                self._live()[0].threads()[0].switch()
            stop = self.cont()
            if stop.kind == "signal" and stop.signal == "SIGSTOP":
                stops += 1
        if self._proc:
            self._proc.wait()      # the watchdog bounds this one too
        status, sig = self.exits.get(self._pids.get(1), (None, None))
        if status is None and sig is None and self._proc:
            # Started outside gdb and never attached: its parent's view.
            code = self._proc.returncode
            if code is not None:
                status, sig = (code, None) if code >= 0 else (None, -code)
        r = self.result(status, sig)
        r.stops = stops
        r.exits = dict(self.exits)
        return r

    def result(self, status=None, sig=None):
        """A mutatee.Result of what the run has left so far."""
        cwd, logpath, resumepath = self._run or (os.getcwd(), None, None)
        texts = []
        for name in ("stdout", "stderr"):
            path = self._out(name)
            with open(path, "a+", errors="replace") as f:
                f.seek(0)
                texts.append(f.read())
        return mutatee.collect(status, sig, texts[0], texts[1], logpath,
                               resumepath or os.path.join(cwd, "mutatee_resumelog"), cwd)

    # -- places ------------------------------------------------------------
    def addr(self, name):
        """Address of a function or variable."""
        try:
            return int(gdb.parse_and_eval(name).address)
        except gdb.error as e:
            raise StandinError("no symbol %s: %s" % (name, e))

    def instructions(self, func):
        """(address, mnemonic, operands) of every instruction of func."""
        out = self.cmd("disassemble %d" % self.addr(func))
        rows = []
        for line in out.splitlines():
            m = _LINE.match(line)
            if m:
                rows.append((int(m.group(1), 16), m.group(2), m.group(3)))
        return rows

    def call_sites(self, caller, callee):
        """(address, next address) of each direct call of callee in caller."""
        try:
            target = self.addr(callee)
        except StandinError:
            target = None
        sites = []
        for address, mnemonic, operands in self.instructions(caller):
            m = _TARGET.match(operands)
            if not mnemonic.startswith("call") or not m:
                continue
            name = re.split(r"[@+(]", m.group(2) or "")[0]
            if int(m.group(1), 16) == target or name == callee:
                sites.append((address, address + 5))    # call rel32: 5 bytes
        return sites

    def at(self, where, callback=None, argbase=4, **kw):
        """A breakpoint at a gdb location (extra keywords go to
        gdb.Breakpoint); callback None stops `cont` there."""
        bp = gdb.Breakpoint(where, **kw)
        self._callbacks[bp.number] = callback
        self._argbase[bp.number] = argbase
        return bp

    def at_address(self, address, callback=None, argbase=4):
        return self.at("*%d" % address, callback, argbase)

    def at_entry(self, func, callback=None):
        return self.at_address(self.addr(func), callback)

    def at_exit(self, func, callback=None):
        rets = [a for a, mnemonic, _ in self.instructions(func) if "ret" in mnemonic]
        if not rets:
            raise StandinError("no ret in %s" % func)
        return [self.at_address(a, callback) for a in rets]

    def at_call_site(self, caller, callee, callback=None):
        sites = self.call_sites(caller, callee)
        if not sites:
            raise StandinError("no call of %s in %s" % (callee, caller))
        return [self.at_address(a, callback, argbase=0) for a, _ in sites]

    def hbreak(self, where, callback=None):
        self.cmd("hbreak " + where)
        bp = gdb.breakpoints()[-1]
        self._callbacks[bp.number] = callback
        self._argbase[bp.number] = 4
        return bp

    def _watch(self, expr, callback, wp_class):
        return self.at(expr, callback, type=gdb.BP_WATCHPOINT, wp_class=wp_class)

    def watch(self, expr, callback=None):
        return self._watch(expr, callback, gdb.WP_WRITE)

    def rwatch(self, expr, callback=None):
        return self._watch(expr, callback, gdb.WP_READ)

    def awatch(self, expr, callback=None):
        return self._watch(expr, callback, gdb.WP_ACCESS)

    def catch(self, kind, callback=None):
        self.cmd("catch " + kind)
        bp = gdb.breakpoints()[-1]
        self._callbacks[bp.number] = callback
        return bp

    def follow(self, mode="parent", detach=True):
        self.cmd("set follow-fork-mode " + mode)
        self.cmd("set detach-on-fork " + ("on" if detach else "off"))
        self.cmd("set schedule-multiple " + ("off" if detach else "on"))
        if not detach:
            self._exec.arm()

    # -- doing things at a stop ------------------------------------------
    def call(self, func, *args, thread=None):
        """Call func(args) in the inferior on `thread` (default: the selected
        one; func may be a whole expression when no args are given); its
        result as a Python value.  The other threads are held and the
        session's breakpoints are off while the call runs."""
        self._settle_clones()
        held = [b for b in gdb.breakpoints() if b.enabled]
        for b in held:
            b.enabled = False
        try:
            with self._alone(thread):
                if args:
                    v = gdb.parse_and_eval(func)(*[gdb.Value(a) for a in args])
                else:
                    v = gdb.parse_and_eval(func if "(" in func else func + "()")
            return _pyvalue(v)
        except gdb.error as e:
            self._transcript.append("call %s%r failed: %s\n" % (func, args, e))
            raise CallFailed("call %s%r did not complete: %s" % (func, args, e))
        finally:
            for b in held:
                b.enabled = True

    def read(self, expr):
        try:
            return _pyvalue(gdb.parse_and_eval(expr))
        except gdb.error as e:
            raise StandinError("read %s: %s" % (expr, e))

    def string(self, expr):
        """The text a char pointer or array points at."""
        try:
            return gdb.parse_and_eval(expr).string()
        except gdb.error as e:
            raise StandinError("read %s: %s" % (expr, e))

    def write(self, lvalue, value):
        self.cmd("set var %s = %s" % (lvalue, _literal(value)))

    def reg(self, name):
        return int(gdb.parse_and_eval("$" + name)) & 0xffffffff

    def set_reg(self, name, value):
        """Write a register of the thread itself.  After a write of $ebp or
        $esp gdb may select an outer frame, whose registers are the unwound
        ones, so the innermost frame is selected before each write."""
        gdb.newest_frame().select()
        self.cmd("set var $%s = %d" % (name, value))

    def mem(self, address, n):
        return bytes(gdb.selected_inferior().read_memory(address, n))

    def poke(self, address, data):
        gdb.selected_inferior().write_memory(address, bytes(data))

    def code_changes(self):
        """(file, offset) of the first byte of each executable file mapping
        of the selected process that differs from the file, read past gdb
        (which hides its own breakpoints): a write gdb made and lost track
        of shows here."""
        pid, changes = self.pid, []
        with open("/proc/%d/maps" % pid) as maps, open("/proc/%d/mem" % pid, "rb") as mem:
            for line in maps:
                fields = line.split(None, 5)
                if len(fields) < 6 or "x" not in fields[1] or not fields[5].startswith("/"):
                    continue
                start, end = (int(a, 16) for a in fields[0].split("-"))
                path, offset = fields[5].strip(), int(fields[2], 16)
                mem.seek(start)
                held = mem.read(end - start)
                with open(path, "rb") as f:
                    f.seek(offset)
                    original = f.read(len(held))
                held = held[:len(original)]      # the last page runs past the file
                if held != original:
                    first = next(i for i, (a, b) in enumerate(zip(held, original)) if a != b)
                    changes.append((path, offset + first))
        return changes

    def arg(self, k):
        """Int argument k of the call at hand: at a call site the arguments
        start at the stack pointer, at an entry or a ret one word above."""
        base = self._argbase.get(self.bp.number, 4) if self.bp else 4
        return int.from_bytes(self.mem(self.reg("esp") + base + 4 * k, 4), "little",
                              signed=True)

    def _return(self, value=None):
        """Leave the function at its first instruction: pop the return address."""
        esp = self.reg("esp")
        if value is not None:
            self.set_reg("eax", value & 0xffffffff)
        self.set_reg("eip", int.from_bytes(self.mem(esp, 4), "little"))
        self.set_reg("esp", esp + 4)

    def _params(self, func):
        t = gdb.parse_and_eval(func).type.strip_typedefs()
        return len(t.fields()) if t.code == gdb.TYPE_CODE_FUNC else 0

    def _call_with_args(self, g):
        result = self.call(g, *[self.arg(k) for k in range(self._params(g))])
        return None if result is None else int(result)

    def replace(self, func, g):
        """Every call of func runs g with func's int arguments instead."""
        return self.at_entry(func, lambda m: m._return(m._call_with_args(g)))

    def skip(self, func):
        """Every call of func returns at once."""
        return self.at_entry(func, lambda m: m._return())

    def replace_call(self, caller, callee, g=None):
        """The calls of callee in caller call g instead (None: nothing)."""
        bps = []
        for address, after in self.call_sites(caller, callee):
            def redirect(m, after=after):
                if g is not None:
                    result = m._call_with_args(g)
                    if result is not None:
                        m.set_reg("eax", result & 0xffffffff)
                m.set_reg("eip", after)
            bps.append(self.at_address(address, redirect, argbase=0))
        if not bps:
            raise StandinError("no call of %s in %s" % (callee, caller))
        return bps

    # -- threads and stepping --------------------------------------------
    def threads(self):
        self._settle_clones()
        return sorted(gdb.selected_inferior().threads(), key=lambda t: t.num)

    def _inside_clone(self):
        """True when the selected thread is stopped inside a thread-creating
        clone or clone3 whose system call has not returned (syscall number
        in orig_eax, -ENOSYS still in eax, CLONE_THREAD in the flags: ebx
        for clone, the first 8 bytes at ebx for clone3)."""
        try:
            nr = int(gdb.parse_and_eval("$orig_eax"))
            ret = self.reg("eax")
            if nr not in (_SYS_CLONE, _SYS_CLONE3) or ret != _ENOSYS:
                return False
            ebx = self.reg("ebx")
            flags = ebx if nr == _SYS_CLONE else int.from_bytes(self.mem(ebx, 8), "little")
        except gdb.error:
            return False
        return bool(flags & _CLONE_THREAD)

    def _settle_clones(self):
        """Step each thread that is stopped inside a thread-creating clone
        once, alone, so the new thread is reported and the system call
        returns before anything else runs.  Left there, the clone event is
        pending: an inferior call handles it and restores it with the
        thread's registers, the next resume handles it again and gdb ends
        on an internal error (and glibc, seeing -ENOSYS come back from
        clone3, may create the thread a second time)."""
        inf = gdb.selected_inferior()
        if not inf.pid:
            return
        selected = gdb.selected_thread()
        event, bp = self._event, self.bp
        try:
            for t in sorted(inf.threads(), key=lambda t: t.num):
                if not (t.is_valid() and t.is_stopped()):
                    continue
                t.switch()
                if self._inside_clone():
                    with self._alone(None):
                        self._execute("stepi")
        finally:
            self._event, self.bp = event, bp
            if selected is not None and selected.is_valid():
                selected.switch()

    def threads_selected(self):
        """Number of the selected thread."""
        return gdb.selected_thread().num

    def thread(self, t):
        """Select a thread (an InferiorThread or its number)."""
        self.cmd("thread %d" % (t if isinstance(t, int) else t.num))

    @contextlib.contextmanager
    def _alone(self, thread):
        """Run only `thread` (default: the selected one) inside the block."""
        if thread is not None:
            self.thread(thread)
        self.cmd("set scheduler-locking on")
        try:
            yield
        finally:
            self._unlock()

    def _unlock(self):
        """Let every thread run again.  gdb takes the setting only with a
        live process selected: when the one run alone has ended, another is
        selected for it, or, with none left, it is set at the next stop."""
        self._locked = True
        inf = gdb.selected_inferior()
        if not inf.pid:
            live = self._live()
            if not live:
                return
            live[0].threads()[0].switch()
        self.cmd("set scheduler-locking replay")
        self._locked = False
        if not inf.pid:
            self.cmd("inferior %d" % inf.num)

    def _step(self, command, n, thread):
        with self._alone(thread):
            return self._resume("%s %d" % (command, n))

    def stepi(self, n=1, thread=None):
        return self._step("stepi", n, thread)

    def step(self, n=1, thread=None):
        return self._step("step", n, thread)

    def next(self, n=1, thread=None):
        return self._step("next", n, thread)

    # -- the end -------------------------------------------------------------
    def kill_all(self):
        """SIGKILL to every process gdb holds (gdb reaps none while the
        session runs) and every one started outside gdb not yet reaped."""
        for inf in [i for i in gdb.inferiors() if i.pid]:
            try:
                procstat.send(inf.pid, signal.SIGKILL)
            except procstat.NoPidfd:
                try:
                    self._execute("kill inferiors %d" % inf.num)      # gdb's own way
                except StandinError:
                    pass
            except OSError:
                pass
        for p in self.spawned:
            p.send_signal(signal.SIGKILL)       # nothing once it has been reaped

    def report(self, out):
        """The tails a failed session prints."""
        r = self.result()
        for name, text in (("log", r.log), ("stdout", r.stdout), ("stderr", r.stderr),
                           ("resume log", "\n".join(r.resume or [])),
                           ("gdb", "".join(self._transcript))):
            if text:
                out.write("---- %s (tail) ----\n%s\n" % (name, text[-3000:]))


def _inner(session):
    # The session's own lines go to the descriptors the outer process
    # handed over; gdb's messages go to its standard streams, which the
    # outer process prints after them on failure.
    fds = os.environ.pop("STANDIN_REPORT_FDS", "")
    out, err = (int(fd) for fd in fds.split(",")) if fds else (os.dup(1), os.dup(2))
    for fd in (out, err):
        os.set_inheritable(fd, False)      # not the mutatee's
    sys.stdout = os.fdopen(out, "w", buffering=1)
    sys.stderr = os.fdopen(err, "w", buffering=1)
    m = None
    code = 1
    try:
        m = Standin(sys.argv[1] if len(sys.argv) > 1 else None, sys.argv[2:])
        session(m)
        code = 0
    except SystemExit as e:
        code = e.code if isinstance(e.code, int) else (0 if e.code is None else 1)
    except (StandinError, procstat.NoPidfd) as e:
        sys.stderr.write("FAILED: stand-in: %s\n" % e)
    except Exception:
        sys.stderr.write("FAILED: the session raised\n" + traceback.format_exc())
    if m is not None:
        if code not in (0, 77):
            m.report(sys.stderr)
        m.kill_all()
    sys.stdout.flush()
    sys.stderr.flush()
    for stream in (gdb.STDOUT, gdb.STDERR):
        gdb.flush(stream)       # gdb's own output, a file: os._exit keeps its buffer
    verdict = os.environ.get("STANDIN_VERDICT")
    if verdict:
        with open(verdict, "w") as f:
            f.write(str(code))
    os._exit(code)


def _kill_descendants(root):
    """SIGKILL to every process below root.  Each is held by a descriptor
    first and then seen to have its parent still in the tree, so a number
    freed and given to another process meanwhile is not hit."""
    tree, todo, held = {root}, [root], []
    while todo:
        for pid in procstat.children(todo.pop()):
            try:
                handle = procstat.Handle(pid)
            except OSError:
                continue
            held.append(handle)
            if procstat.parent(pid) in tree:
                tree.add(pid)
                todo.append(pid)
    for handle in held:
        if handle.pid in tree:
            handle.send(signal.SIGKILL)
        handle.close()


def _debugger():
    """The debugger the scenarios run on (set by the build), after checking
    once that it can do what every session needs on this machine: an
    inferior call and a write of the x87 state, in a 32-bit program.  Where
    it cannot (gdb 13 on a processor with AMX), the session fails here with
    one line instead of at every call."""
    path = os.environ.get("STANDIN_GDB")
    if not path:
        sys.exit("FAILED: stand-in: STANDIN_GDB names no debugger; run the scenarios "
                 "through ctest (bash scripts/test)")
    probe = os.environ.get("STANDIN_PROBE")
    if not probe:
        return path
    checks = [("make an inferior call", "print probe_add(2, 3)", "= 5"),
              ("write the x87 register $st0", "set var $st0 = 2.25", None),
              ("read back the x87 register $st0", "print $st0", "= 2.25")]
    argv = [path, "-nx", "-batch", "-q", "-iex", "set debuginfod enabled off",
            "-ex", "break main", "-ex", "run"]
    for i, (_, command, _) in enumerate(checks):
        argv += ["-ex", "echo <%d>\\n" % i, "-ex", command]
    argv += ["-ex", "echo <end>\\n", "-ex", "kill", probe]
    try:
        out = subprocess.run(argv, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, text=True, timeout=30).stdout
    except (OSError, subprocess.SubprocessError) as e:
        sys.exit("FAILED: stand-in: the debugger %s does not run: %s" % (path, e))
    for i, (what, _, expect) in enumerate(checks):
        m = re.search(r"<%d>\n(.*?)<(?:%d|end)>" % (i, i + 1), out, re.S)
        said = m.group(1).strip() if m else ""
        if m is None or (expect and expect not in said) or (not expect and said):
            version = subprocess.run([path, "--version"], stdout=subprocess.PIPE,
                                     text=True).stdout.split("\n")[0]
            sys.exit("FAILED: stand-in: the debugger %s (%s) cannot %s in a 32-bit "
                     "program on this processor: %s" % (
                         path, version, what,
                         " ".join(said.split()) or "no answer: " + " ".join(out.split())[-300:]))
    return path


def _gdb_output(path, code):
    """After a failed session's own report: the tail of what gdb printed
    itself (stops, new threads, exits, warnings)."""
    with open(path, errors="replace") as f:
        text = f.read()
    os.unlink(path)
    if code not in (0, 77) and text.strip():
        sys.stderr.write("---- gdb's own output (tail) ----\n%s\n" % text[-3000:])


def _outer(timeout):
    gdb_path = _debugger()
    script = os.path.abspath(sys.argv[0])
    fd, verdict = tempfile.mkstemp(prefix="standin-verdict-", dir=os.getcwd())
    os.close(fd)
    messages_fd, messages = tempfile.mkstemp(prefix="standin-gdb-", dir=os.getcwd())
    sys.stdout.flush()
    sys.stderr.flush()
    report = (os.dup(1), os.dup(2))
    env = dict(os.environ, STANDIN_ARGV=json.dumps(sys.argv), STANDIN_VERDICT=verdict,
               STANDIN_PYTHON=sys.executable, STANDIN_ENV=json.dumps(dict(os.environ)),
               STANDIN_REPORT_FDS="%d,%d" % report)
    setup = ("python import sys, os, json; sys.path.insert(0, %r); "
             "sys.argv = json.loads(os.environ.pop('STANDIN_ARGV'))" % LIBDIR)
    # No separate debug information (Debian 13's gdb would read the C
    # library's from /usr/lib/debug, a gdb built here would not): a session
    # steps the same on every host.
    proc = subprocess.Popen([gdb_path, "-nx", "-batch", "-q",
                             "-iex", "set debuginfod enabled off",
                             "-iex", "set debug-file-directory",
                             "-ex", setup, "-x", script], env=env,
                            stdout=messages_fd, stderr=subprocess.STDOUT, pass_fds=report)
    for fd in report + (messages_fd,):
        os.close(fd)
    try:
        proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        sys.stderr.write("FAILED: stand-in watchdog: session still running after %d s; "
                         "killing the mutatee\n" % timeout)
        _kill_descendants(proc.pid)
        try:
            proc.wait(timeout=15)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
        os.unlink(verdict)
        _gdb_output(messages, 1)
        sys.exit(1)
    with open(verdict) as f:
        text = f.read().strip()
    os.unlink(verdict)
    if not text:
        sys.stderr.write("FAILED: gdb ended (status %d) before the session did\n"
                         % proc.returncode)
        _gdb_output(messages, 1)
        sys.exit(1)
    _gdb_output(messages, int(text))
    sys.exit(int(text))


def scenario(session, timeout=60):
    """Run session(m) inside gdb (see the module's docstring)."""
    if gdb is None:
        _outer(float(os.environ.get("STANDIN_TIMEOUT", timeout)))
    else:
        _inner(session)
