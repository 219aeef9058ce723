"""Execs while several processes are followed: a thread that enters execve
runs alone until it has exec'd or the call has failed.

An exec must not happen while gdb stops the other processes.  When one of
them stops while a child is replacing its program, gdb takes the child's
exec event and keeps it for later, and until it handles it, it treats the
child as still holding its old program: at that stop it removes the old
program's breakpoints (the old program's bytes are written into the new
one) and at the next resume it inserts them again (int3 at each old
breakpoint address, the dynamic loader's _dl_debug_state among them).
Handling the exec then, gdb puts its own breakpoint at the new loader's
_dl_debug_state over that stray int3, saves the int3 as the instruction it
covers and later steps over it as a permanent breakpoint: the `ret` there
never runs and the loader runs on into the function after it (Debian 13's
loader dies of SIGSEGV there).

So a followed thread that enters execve runs alone until the exec (caught
for this) or the return from a failed execve (a hardware breakpoint: a
software one would be set again in the new program, where nothing is
mapped at that address yet).  Any other stop of that thread on the way (a
signal, a breakpoint of the session) is the session's as usual, and the
next continue runs the thread alone again.  gdb then handles the exec the
moment it happens, and nothing else runs.

A vfork is caught too: a stop of gdb's own at the vfork.  Without it, a
vforked child (posix_spawn, system() and popen() make theirs so), which
shares its parent's memory until its exec, never comes back from its first
breakpoint, the one at execve included: gdb cannot remove the breakpoint
to step the child over it ("program is no longer writable").  Stopped at
the vfork, gdb steps the child over its breakpoints as any other.

A Standin holds one ExecAlone: `arm()` when forked children are kept,
`cont()` in place of gdb's continue, `reset()` at a new run."""

import standin

try:
    import gdb
except ImportError:     # the outer process of a session
    gdb = None


class ExecAlone:
    def __init__(self, m):
        self.m = m
        self.entry = None       # breakpoint at execve
        self.vforks = None      # catch of vforks
        self.thread = None      # ptid of the thread that runs alone
        self.ends = []          # its exec caught, the return of a failed execve

    def arm(self):
        """Set the guard on the selected process and the programs it runs
        (the catch of vforks again where the session has deleted it)."""
        if self.entry is None or not self.entry.is_valid():
            if not gdb.selected_inferior().pid:
                raise standin.StandinError(
                    "follow(detach=False) before the program runs: execve is not known "
                    "before the C library is loaded, and an exec could not run alone; "
                    "follow after start or attach")
            try:
                self.entry = gdb.Breakpoint("execve", internal=True)
            except gdb.error:
                return      # a program without execve replaces itself by no other
            self.m._callbacks[self.entry.number] = self._begins
        if self.vforks is None or not self.vforks.is_valid():
            self.vforks = self.m.catch("vfork", lambda m: False)

    def reset(self):
        """No thread alone (a new run, or the time alone is over)."""
        for bp in self.ends:
            if bp.is_valid():
                bp.delete()
        self.ends = []
        self.thread = None

    def cont(self):
        """Continue: the thread in execve alone, else every thread."""
        stop = self._alone() if self.thread is not None else self.m._resume("continue")
        stop.breakpoints = [b for b in stop.breakpoints if b.is_valid()]
        return stop

    def _begins(self, m):
        """At execve: from here this thread runs alone, until its exec is
        caught or the return from the call is reached."""
        if self.thread is None:
            self.thread = gdb.selected_thread().ptid
            self.ends = [self._catch_exec()]
            caller = gdb.newest_frame().older()
            if caller is not None:
                self.ends.append(gdb.Breakpoint(
                    "*%d" % caller.pc(), type=gdb.BP_HARDWARE_BREAKPOINT, internal=True))
        return False

    def _catch_exec(self):
        self.m.cmd("catch exec")
        return gdb.breakpoints()[-1]

    def _find(self):
        return next((t for i in gdb.inferiors() for t in i.threads()
                     if t.is_valid() and t.ptid == self.thread), None)

    def _alone(self):
        """Continue the thread in execve, alone, to its next stop.  The time
        alone ends at its exec, at the failed call's return, or when the
        thread is gone, and at no other stop; the catch of the exec is set
        again where the session has deleted it meanwhile."""
        thread = self._find()
        if thread is None:
            self.reset()
            return self.m._resume("continue")
        if not self.ends[0].is_valid():
            self.ends[0] = self._catch_exec()
        thread.switch()
        with self.m._alone(None):
            stop = self.m._resume("continue")
        ends = [b.number for b in self.ends if b.is_valid()]
        if any(b.is_valid() and b.number in ends for b in stop.breakpoints) \
                or self._find() is None:
            self.reset()
        return stop
