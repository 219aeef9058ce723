"""Followed children that run a program (rt_spawn).  A child made by vfork
and exec, by posix_spawn, by system() or by popen() shares its parent's
memory until its exec: each runs its program, and the session sees the
exec (and the vfork) it asked for, the new program's code as in its files.
The parent's breakpoints belong to its program: one at main hits in a
child that runs the same program again, and the shell of system() and
popen() runs while it is set.  A forked child's exec runs alone however
its thread stops between execve's entry and the exec (a breakpoint of the
session before the system call, then a signal; a step into execve; the
guard's catch of the exec deleted meanwhile): the parent, which works on
meanwhile, does not run until the exec, and the new program's code is as
in its files; it runs again after the exec (the child's program, a shell,
ends only once the parent has answered it).  A forked child that runs
another program (a copy of this one, so every address is the same) gets
none of the parent's breakpoints: no hit there, and its code, as it sees
it itself, as in its file."""
import os
import shutil
import signal

import procstat
import standin
from mutatee import Checks, scratch_dir

# (rt_spawn_way, what, exit status of the program the child runs, whether
# that program is this one again)
SHARING = [
    (1, "vfork and exec", 0, True),
    (2, "posix_spawn", 0, True),
    (3, "system()", 3, False),
    (5, "popen()", 5, False),
]
FORK, OTHER, OTHER_RUNS = 4, 6, 7


def followed(m, way):
    m.cmd("delete")
    m.start("-run", "rt_spawn", log=True)
    m.write("rt_spawn_way", way)
    m.follow("parent", detach=False)
    return m.pid


def sharing(m, c, way, what, status, again, vforks=None):
    """One run of a child that shares its parent's memory until its exec;
    vforks: a list that the vforks caught go into (None: not asked for)."""
    parent = followed(m, way)
    execs, mains = [], []
    if vforks is not None:
        m.catch("vfork", lambda m: vforks.append(m.pid))
    m.catch("exec", lambda m: execs.append((m.pid, m.code_changes())))
    # The parent is at main already: a hit can only come from a child.
    m.at_entry("main", lambda m: mains.append(m.pid))
    r = m.finish()
    c.equal(mains, [execs[0][0]] if again and execs else [],
            what + ": the parent's breakpoint at main hits in the child only where it runs "
            "the same program")
    c.equal(r.status, 0, what + ": run passes")
    c.check(len(execs) == 1 and execs[0][0] != parent, what + ": the exec, caught in the child",
            execs)
    c.equal([changes for _, changes in execs], [[]],
            what + ": the new program's code as in its files")
    c.equal(sorted(r.exits.values()), sorted([(0, None), (status, None)]),
            what + ": the parent's end and the child's")
    return parent


def syscall_of(m, func):
    """Address of the instruction by which func enters the kernel."""
    return next(a for a, mnemonic, operands in m.instructions(func)
                if mnemonic == "int" or (mnemonic.startswith("call") and "%gs" in operands))


def stopped_on_the_way(m, c):
    parent = followed(m, FORK)
    m.cmd("handle SIGURG stop print pass")
    ticks, execs = [], []
    # Not in force in the child's new program, a shell with nothing there.
    m.at_entry("rt_spawn_tick", lambda m: ticks.append(m.pid))
    before_syscall = m.at_address(syscall_of(m, "execve"))
    m.catch("exec", lambda m: execs.append((m.pid, len(ticks), m.code_changes())))
    stop = m.cont()
    child = m.pid
    c.check(stop.kind == "breakpoint" and child != parent,
            "fork: the child stops before execve's system call", stop)
    held = len(ticks)
    procstat.send(child, signal.SIGURG)
    stop = m.cont()
    c.equal((stop.kind, stop.signal, m.pid), ("signal", "SIGURG", child),
            "fork: then a signal stops it, still before the exec")
    before_syscall.delete()
    r = m.finish()
    c.equal(execs, [(child, held, [])],
            "fork: the exec comes with the parent not run since the child entered execve, "
            "the new program's code as in its files")
    c.check(len(ticks) > held, "fork: the parent works on after the exec", len(ticks))
    c.equal(r.status, 0, "fork: run passes")
    c.equal(sorted(r.exits.values()), [(0, None), (0, None)], "fork: both ends")


def stepped_into_execve(m, c, delete):
    """The child stopped at its call of execv, stepped over that line: the
    step ends at execve's entry and from there the thread runs alone until
    its exec.  delete: the session then deletes every breakpoint and
    catchpoint, the guard's catch of the exec among them."""
    what = "a step into execve" + (", every catch deleted then" if delete else "")
    parent = followed(m, FORK)
    ticks, execs = [], []
    m.at_entry("rt_spawn_tick", lambda m: ticks.append(m.pid))
    m.at_call_site("by_fork", "execv")
    stop = m.cont()
    child = m.pid
    c.check(stop.kind == "breakpoint" and child != parent,
            what + ": the child stops at its call of execv", stop)
    stop = m.next()
    c.equal((stop.kind, stop.breakpoints, m.pid, m.reg("eip")),
            ("stopped", [], child, m.addr("execve")),
            what + ": the step ends at execve's entry, no breakpoint of the guard in its stop")
    held = len(ticks)
    if delete:
        m.cmd("delete")
        r = m.finish()
        c.equal(len(ticks), held, what + ": the parent's breakpoint is gone with the rest")
    else:
        m.catch("exec", lambda m: execs.append((m.pid, len(ticks), m.code_changes())))
        r = m.finish()
        c.equal(execs, [(child, held, [])],
                what + ": the exec comes with the parent not run since the step, the new "
                "program's code as in its files")
        c.check(len(ticks) > held, what + ": the parent works on after the exec", len(ticks))
    c.equal((r.status, sorted(r.exits.values())), (0, [(0, None), (0, None)]),
            what + ": run passes, both ends")


def another_program(m, c):
    """The child runs a copy of this program, told at its exec to do its own
    work (three calls of rt_spawn_tick, then a look at its own code)."""
    copy = os.path.join(scratch_dir("other-"), "rt_spawn_copy")
    shutil.copy(m.program, copy)
    parent = followed(m, OTHER)
    m.poke(m.addr("rt_spawn_other"), copy.encode() + b"\0")
    ticks, execs = [], []
    m.at_entry("rt_spawn_tick", lambda m: ticks.append(m.pid))

    def at_exec(m):
        execs.append(m.pid)
        m.write("rt_spawn_way", OTHER_RUNS)
    m.catch("exec", at_exec)
    r = m.finish()
    c.check(len(execs) == 1 and execs[0] != parent, "another program: the child's exec", execs)
    c.equal(ticks, [parent], "another program: the parent's breakpoint hits in the parent "
            "only, not in the other program at the same address")
    c.equal((r.status, sorted(r.exits.values())), (0, [(0, None), (0, None)]),
            "another program: its code as in its file, both pass")


def session(m):
    c = Checks()
    for way, what, status, again in SHARING:
        sharing(m, c, way, what, status, again)
    vforks = []
    parent = sharing(m, c, *SHARING[0], vforks=vforks)
    c.equal(vforks, [parent], "the vfork, caught in the parent")
    stopped_on_the_way(m, c)
    stepped_into_execve(m, c, delete=False)
    stepped_into_execve(m, c, delete=True)
    another_program(m, c)
    c.done()


standin.scenario(session)
