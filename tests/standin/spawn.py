"""Followed children that run a program (rt_spawn).  A child made by vfork
and exec, by posix_spawn or by system() shares its parent's memory until
its exec: each runs its program, and the session sees the exec (and the
vfork) it asked for, the new program's code as in its files.  A forked
child's exec runs alone however its thread stops between execve's entry
and the exec (a breakpoint of the session before the system call, then a
signal): the parent, which works on meanwhile, does not run until the
exec, and the new program's code is as in its files; it runs again after
the exec (the child's program, a shell, ends only once the parent has
answered it)."""
import signal

import procstat
import standin
from mutatee import Checks

# (rt_spawn_way, what, exit status of the program the child runs)
SHARING = [
    (1, "vfork and exec", 0),
    (2, "posix_spawn", 0),
    (3, "system()", 3),
]
FORK = 4


def followed(m, way):
    m.cmd("delete")
    m.start("-run", "rt_spawn", log=True)
    m.write("rt_spawn_way", way)
    m.follow("parent", detach=False)
    return m.pid


def sharing(m, c, way, what, status, vforks=None):
    """One run of a child that shares its parent's memory until its exec;
    vforks: a list that the vforks caught go into (None: not asked for)."""
    parent = followed(m, way)
    execs = []
    if vforks is not None:
        m.catch("vfork", lambda m: vforks.append(m.pid))
    m.catch("exec", lambda m: execs.append((m.pid, m.code_changes())))
    r = m.finish()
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
    # The parent's own breakpoint: the child's new program (a shell) has
    # nothing at that address.
    m.at_entry("rt_spawn_tick", lambda m: ticks.append(m.pid)).inferior = \
        standin.gdb.selected_inferior().num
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


def session(m):
    c = Checks()
    for way, what, status in SHARING:
        sharing(m, c, way, what, status)
    vforks = []
    parent = sharing(m, c, *SHARING[0], vforks=vforks)
    c.equal(vforks, [parent], "the vfork, caught in the parent")
    stopped_on_the_way(m, c)
    c.done()


standin.scenario(session)
