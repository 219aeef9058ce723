"""Process control beyond breakpoints for the socket peer's gdb runs
(peer.run_standin with control=Control): forked children kept under gdb,
detaching and attaching again while the script talks to the mutatee,
stack walks, thread identifiers and thread-local addresses as gdb sees
them, and the loads and unloads of shared libraries in their order.

The loop continues the process until the session's own process ends (a
child's exit does not end it).  While detached, the script's actions run
on gdb's main thread without stopping anything (there is nothing to stop)
until one attaches again or the process ends on its own."""

import os
import queue
import threading
import time

import peer

# i386 system calls of a sleep: nanosleep, clock_nanosleep, clock_nanosleep_time64.
_SLEEPS = (162, 267, 407)


def _sleeping(pid):
    """True when the process's main thread is inside a sleep call."""
    try:
        with open("/proc/%d/syscall" % pid) as f:
            nr = f.read().split()[0]
    except (OSError, IndexError):
        return False
    return nr.isdigit() and int(nr) in _SLEEPS


class Control(peer.GdbControl):
    """GdbControl that follows forks, detaches and re-attaches."""

    def __init__(self, m):
        peer.GdbControl.__init__(self, m)
        self.detached = False
        self.proc = None
        self.libraries = []       # ("load" | "unload", base name), in order
        self._watching = False
        self._following = False
        self._thread_watch = None
        self.inferior_pids = {}   # gdb inferior number -> pid, noted at hits
        self.child_exits = {}     # pid (or inferior number) -> (status, signal)
        # Attached while the process is still in the dynamic loader, gdb
        # looks for the thread library beside the C library; without this
        # it declines to load it there and knows no thread handles.
        m.cmd("set auto-load safe-path /")

    def attach(self, pid):
        # Attached while the process is still starting (its threads being
        # made, the thread library not yet loaded), gdb may know some
        # threads by their LWP only: wait until the main thread polls for
        # the mutator's address (sleeps in nanosleep), at most 10 s.
        deadline = time.time() + 10
        while time.time() < deadline and not _sleeping(pid):
            time.sleep(0.01)
        # A fresh start on inferior 1: the inferiors of earlier runs' children go.
        self.m.cmd("inferior 1")
        others = [i.num for i in self.gdb.inferiors() if i.num != 1 and not i.pid]
        if others:
            self.m.cmd("remove-inferiors " + " ".join(map(str, others)))
        self.m.exits.clear()
        peer.GdbControl.attach(self, pid)
        self.inferior_pids[self.gdb.selected_inferior().num] = pid
        # Attached while threads are being made: step out of clone first.
        self.m.threads()

    # -- called by the script's thread --

    def act(self, fn, timeout=30):
        if not self.detached:
            return peer.GdbControl.act(self, fn, timeout)
        box = {}
        done = threading.Event()
        self.actions.put((fn, box, done))
        if not done.wait(timeout):
            raise peer.PeerError("gdb did not run the action in time")
        if "error" in box:
            raise peer.PeerError(box["error"])
        return box.get("value")

    def breakpoint(self, where, kind="break", callback=None):
        """As GdbControl's; each hit also notes the inferior's pid, so the
        exits of forked children can be told apart."""
        def noting(ctl):
            inf = self.gdb.selected_inferior()
            self.inferior_pids[inf.num] = inf.pid
            if callback is not None:
                callback(ctl)
        return peer.GdbControl.breakpoint(self, where, kind, noting)

    def watch_thread_ends(self):
        """Note the LWP of every thread that ends from now on, until the
        loop ends: the list it fills."""
        ended = []

        def note(ev):
            ended.append(ev.inferior_thread.ptid[1])
        self.gdb.events.thread_exited.connect(note)
        self._thread_watch = note
        return ended

    def catch_exec(self):
        """Note every exec of a process under gdb: the list of
        (pid, program name, code changes of the new program) it fills."""
        execs = []

        def seen(m):
            inf = self.gdb.selected_inferior()
            self.inferior_pids[inf.num] = inf.pid
            execs.append((inf.pid, os.path.basename(inf.progspace.filename or ""),
                          m.code_changes()))
            return False
        self.m.catch("exec", seen)
        return execs

    def _on_exit(self, ev):
        code = getattr(ev, "exit_code", None)
        sig = None
        if code is None:
            try:
                sig = int(self.gdb.parse_and_eval("$_exitsignal"))
            except (self.gdb.error, TypeError):
                pass
        num = ev.inferior.num
        self.child_exits[self.inferior_pids.get(num, num)] = (code, sig)

    # -- gdb's main thread, inside an action --

    def detach(self):
        """Let the process go on without the debugger."""
        self.m.cmd("detach")
        self.detached = True

    def reattach(self):
        """Attach again; the process is stopped afterwards."""
        self.m.attach(self.pid)
        self.detached = False

    def follow_forks(self):
        """Keep forked children (and what they execute) under gdb; their
        ends are gathered in `child_exits` until the loop ends."""
        self.m.follow(mode="parent", detach=False)
        if not self._following:
            self.gdb.events.exited.connect(self._on_exit)
            self._following = True

    def watch_libraries(self):
        """Record loads and unloads of libraries, in order, from now on: gdb
        stops at each change of the library list, and the names that came
        or went since the last stop are noted."""
        del self.libraries[:]
        state = {"known": self._libraries_now()}

        def changed(m):
            now = self._libraries_now()
            self.libraries.extend(("load", n) for n in sorted(now - state["known"]))
            self.libraries.extend(("unload", n) for n in sorted(state["known"] - now))
            state["known"] = now
            return False
        if not self._watching:
            self.m.catch("load", changed)
            self.m.catch("unload", changed)
            self._watching = True

    def _libraries_now(self):
        # Rows end in the library's name as the process gave it (a relative
        # one such as "./libtestA.so" too); the header and notes do not.
        names = set()
        for line in self.m.cmd("info sharedlibrary", keep=False).splitlines():
            parts = line.split()
            if len(parts) >= 2 and parts[-2] in ("Yes", "No", "(*)"):
                names.add(os.path.basename(parts[-1]))
        return names

    def thread_views(self):
        """Every thread of the process as gdb sees it: its lwp, its POSIX
        thread identifier, the address of its instance of `tls` (None when
        not asked) and its backtrace's function names, innermost first."""
        views = []
        selected = self.gdb.selected_thread()
        for t in self.m.threads():
            t.switch()
            views.append({"lwp": t.ptid[1],
                          "tid": int.from_bytes(t.handle(), "little"),
                          "frames": self.frames()})
        selected.switch()
        return views

    def tls_address(self, name):
        """Address of the selected thread's instance of a thread-local."""
        return int(self.gdb.parse_and_eval("&" + name)) & 0xffffffff

    def frames(self):
        names = []
        frame = self.gdb.newest_frame()
        while frame is not None and len(names) < 64:
            names.append(self.function_at(frame.pc()))
            frame = frame.older()
        return names

    def read_fails(self, addr, n=4):
        """True when gdb cannot read n bytes at addr."""
        try:
            self.m.mem(addr, n)
        except self.gdb.MemoryError:
            return True
        return False

    # -- the loop --

    def _wait_detached(self):
        """While detached: serve actions until one attaches again or the
        process ends; True when it ended."""
        while self.detached:
            if self.proc.poll() is not None:
                code = self.proc.returncode
                self.status, self.sig = (code, None) if code >= 0 else (None, -code)
                return True
            try:
                fn, box, done = self.actions.get(timeout=0.05)
            except queue.Empty:
                continue
            try:
                box["value"] = fn(self)
            except Exception as e:
                box["error"] = "%s: %s" % (type(e).__name__, e)
            done.set()
        return False

    def loop(self):
        while True:
            self._run_actions()
            if self.detached:
                if self._wait_detached():
                    break
                continue
            if not self.gdb.selected_inferior().pid:
                live = [i for i in self.gdb.inferiors() if i.pid]
                if not live:
                    if self.pid in self.m.exits:
                        self.status, self.sig = self.m.exits[self.pid]
                        break
                    if self.proc.poll() is not None:       # killed by gdb
                        code = self.proc.returncode
                        self.status, self.sig = (code, None) if code >= 0 else (None, -code)
                        break
                    time.sleep(0.05)
                    continue
                live[0].threads()[0].switch()
            stop = self.m.cont()
            if stop.kind == "exited" and self.pid in self.m.exits:
                self.status, self.sig = self.m.exits[self.pid]
                # Children whose ends gdb has still to report.
                if not [i for i in self.gdb.inferiors() if i.pid]:
                    break
        self._run_actions()
        if self._following:
            self.gdb.events.exited.disconnect(self._on_exit)
            self._following = False
        if self._thread_watch is not None:
            self.gdb.events.thread_exited.disconnect(self._thread_watch)
            self._thread_watch = None


def run(m, test, script, mt, **kw):
    """peer.run_standin with the Control above."""
    return peer.run_standin(m, m.program, test, script, mt=mt, control=Control, **kw)


def passing_runs(m, checks, test, script, mts=(0, 3)):
    """peer.standin_runs with the Control above."""
    return peer.standin_runs(m, checks, test, script, mts, control=Control)


def init_lock_gate(test, script, hold_us=200000):
    """script with the tests' second gate watched: each worker locks and
    unlocks init_lock before anything else, and the initial thread holds it
    until its first exchanges are over.  Breakpoints note, in the order
    they come, the initial thread's first call of testUnlock(&init_lock)
    ("release") and each thread's return from threadFunc's first testLock
    ("pass", lwp); the run's data (a dict) gets them as "init_lock gate".
    With workers, the initial thread first sleeps hold_us microseconds at
    that call (the stand-in makes it call usleep, the others run on), so
    a worker that is not held by init_lock gets past it meanwhile."""
    import struct

    def gated(s, ctl):
        events, held = [], {}

        def unlock(g):
            esp = g.register("esp")
            if "esp" in held:
                if not held["back"] and esp == held["esp"] - 4:
                    held["back"] = True     # back from usleep: drop its argument
                    g.m.set_reg("esp", held["esp"])
                    events.append("release")
                return
            if g.read_u32(esp) != held["lock"]:
                return
            held.update(esp=esp, back=not s.mt)
            if s.mt:
                g.m.poke(esp - 8, struct.pack("<II", g.register("eip"), hold_us))
                g.m.set_reg("esp", esp - 8)
                g.m.set_reg("eip", g.m.addr("usleep"))
            else:
                events.append("release")

        def watch(g):
            held["lock"] = peer.function_address(s.prog, "init_lock", "_ZL9init_lock")
            for _, back in g.m.call_sites("threadFunc", "testLock")[:1]:
                g.breakpoint("*%#x" % back, callback=lambda g: events.append(("pass", g.lwp())))
            for site, _ in g.m.call_sites(test + "_mutatee", "testUnlock"):
                g.breakpoint("*%#x" % site, callback=unlock)
        ctl.act(watch)
        data = script(s, ctl)
        data["init_lock gate"] = events
        return data
    return gated


def check_init_lock_gate(checks, what, outcome, mt, initial_passes=False):
    """No thread got past init_lock before the initial thread's release;
    each worker (and the initial thread, with initial_passes) got past it
    once."""
    events = outcome.data["init_lock gate"]
    passes = [e[1] for e in events if e != "release"]
    checks.check(events[:1] == ["release"], what + ": init_lock released by the initial "
                 "thread before any thread gets past it", events)
    checks.check(len(passes) == len(set(passes)) == mt + (1 if initial_passes else 0),
                 what + ": each thread past init_lock once", events)
