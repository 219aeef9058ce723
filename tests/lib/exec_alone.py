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

Every resume of a Standin goes through its ExecAlone (`resume`): a
continue, a step of any kind, and a session's own resuming command alike.
A thread that reaches execve during a step is caught as during a continue,
and from then on every continue runs it alone and every step holds the
other threads.  The guard's own breakpoints and catchpoints are never in a
Stop the session sees.  `arm()` sets the guard when forked children are
kept; `reset()` at a new run.  (Inferior calls run one thread alone
anyway.)"""

import standin

try:
    import gdb
except ImportError:     # the outer process of a session
    gdb = None

# Commands that let every thread run (the others step the selected one).
_CONTINUES = {"continue", "c", "fg", "signal"}


class ExecAlone:
    def __init__(self, m):
        self.m = m
        self.entry = None       # breakpoint at execve
        self.vforks = None      # catch of vforks
        self.thread = None      # ptid of the thread that runs alone
        self.ends = []          # its exec caught, the return of a failed execve

    def arm(self):
        """Set the guard on the selected process and the programs it runs."""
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
        self._catches()

    def _catches(self):
        """The catch of vforks, and while a thread runs alone the catch of
        its exec: set again where the session has deleted them."""
        if self.vforks is None or not self.vforks.is_valid():
            self.vforks = self._catch("vfork")
        if self.thread is not None and not self.ends[0].is_valid():
            self.ends[0] = self._catch("exec")

    def _catch(self, kind):
        self.m._execute("catch " + kind)
        return gdb.breakpoints()[-1]

    def reset(self):
        """No thread alone (a new run, or the time alone is over)."""
        for bp in self.ends:
            if bp.is_valid():
                bp.delete()
        self.ends = []
        self.thread = None

    def _armed(self):
        return self.entry is not None and self.entry.is_valid()

    def _numbers(self):
        """The numbers of the guard's own breakpoints and catchpoints."""
        return {b.number for b in [self.entry, self.vforks] + self.ends
                if b is not None and b.is_valid()}

    def _find(self):
        return next((t for i in gdb.inferiors() for t in i.threads()
                     if t.is_valid() and t.ptid == self.thread), None)

    def resume(self, command, keep=True):
        """Resume with `command`: while a thread runs alone, a continue runs
        it alone and a step holds every other thread.  The time alone
        begins when a thread stops at execve, and ends at its exec, at the
        failed call's return, or when the thread is gone, at no other stop.
        The Stop's breakpoints are the session's: `guard` is set when only
        the guard's own stopped it (a step's end then, kind "stopped")."""
        continues = command.split()[0] in _CONTINUES
        thread = self._find() if self.thread is not None else None
        if self.thread is not None and thread is None:
            self.reset()
        if self._armed():
            self._catches()
        if thread is None:
            stop = self.m._raw_resume(command, keep)
        else:
            if continues:
                thread.switch()
            with self.m._alone(None):
                stop = self.m._raw_resume(command, keep)
        hit = [b for b in stop.breakpoints if b.is_valid()]
        numbers = {b.number for b in hit}
        own = self._numbers() | {n for n in numbers if n < 0}
        if self.thread is None:
            if self._armed() and self.entry.number in numbers:
                self._begins()
        elif numbers & {b.number for b in self.ends if b.is_valid()} or self._find() is None:
            self.reset()
        stop.breakpoints = [b for b in hit if b.is_valid() and b.number not in own]
        if hit and not stop.breakpoints:
            stop.guard = True
            if not continues:
                stop.kind = "stopped"
        return stop

    def _begins(self):
        """At execve: from here this thread runs alone, until its exec is
        caught or the return from the call is reached."""
        self.thread = gdb.selected_thread().ptid
        self.ends = [self._catch("exec")]
        caller = gdb.newest_frame().older()
        if caller is not None:
            self.ends.append(gdb.Breakpoint(
                "*%d" % caller.pc(), type=gdb.BP_HARDWARE_BREAKPOINT, internal=True))
