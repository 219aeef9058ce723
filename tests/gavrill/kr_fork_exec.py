"""kr_fork_exec under gdb, which keeps every forked child: started by its
own name in a folder that holds the exec target of its build, every
thread's child hits a breakpoint at execv and executes kr_exec_targ of that
build (gdb sees each exec; the new program's code is as in its files) and
exits with status 4 (each thread forks holding fork_lock); the mutatee's
one sync record comes after the join and it passes.  Children that end with 3 at execv instead fail the test, below 4
as a missing target's 255 is above it."""
import exchanges
import mutatee
import peer
import process_control
import standin


def play(s, ctl, status=None):
    """status: each child at execv calls _exit(status) instead."""
    state = {"forks": []}
    fork_lock = peer.function_address(s.prog, "fork_lock", "_ZL9fork_lock")

    def forks(g):
        state["forks"].append((g.lwp(), g.m.read(
            "((testlock_t *)%#x)->__data.__owner" % fork_lock)))

    def end(g):
        if status is not None:
            g.exit_instead(status)

    def set_up(g):
        g.follow_forks()
        state["execs"] = g.catch_exec()
        state["bp"] = g.breakpoint("execv", callback=end)
        g.breakpoint("fork", callback=forks)
    ctl.act(set_up)
    data = exchanges.play_fork_exec(s)
    data.update(execs=state["execs"], exits=ctl.child_exits, bp=state["bp"],
                forks=state["forks"])
    return data


def session(m):
    c = mutatee.Checks()
    m.cmd("set libthread-db-search-path /nonexistent")     # as kr_fork: LWPs only
    m.cmd("set follow-exec-mode new")
    build = exchanges.build_of(m.program)
    for mt in (0, 3):
        what = "-mt %d" % mt
        cwd = exchanges.lay_out(mutatee.scratch_dir(), m.program)
        o = process_control.run(m, "kr_fork_exec", play, mt, cwd=cwd,
                                argv0="kr_fork_exec" + build)
        c.equal((o.error, o.status, o.sig), (None, 0, None), what + ": passed")
        c.contains(o.stdout, "All tests passed.\n", what + ": pass line")
        if not c.check(o.data is not None, what + ": peer data", o):
            continue
        # gdb may report a thread's stop at fork twice when another
        # thread's fork comes in between: threads are counted, not stops.
        c.check(len(dict(o.data["forks"])) == mt + 1 and all(
            lwp == owner for lwp, owner in o.data["forks"]),
            what + ": each thread forks holding fork_lock", o.data["forks"])
        execs = o.data["execs"]
        c.equal([name for _, name, _ in execs], ["kr_exec_targ" + build] * (mt + 1),
                what + ": every thread's child executes the target of its build")
        c.equal([changes for _, _, changes in execs], [[]] * (mt + 1),
                what + ": each new program's code and its loader's as in their files")
        # gdb keeps each image in an inferior of its own: the forked
        # child's ends without a status when it executes the target.
        c.equal(sorted(o.hits.get(o.data["bp"], {}).items()),
                sorted((pid, 1) for pid, _, _ in execs),
                what + ": each child hit the breakpoint at execv once")
        exits = o.data["exits"]
        c.equal([exits.get(pid) for pid, _, _ in execs], [(4, None)] * (mt + 1),
                what + ": each ends with status 4")
        c.equal([end for end in exits.values() if end[1] is not None], [],
                what + ": no process ended by a signal")

    cwd = exchanges.lay_out(mutatee.scratch_dir(), m.program)
    o = process_control.run(m, "kr_fork_exec", lambda s, ctl: play(s, ctl, status=3), 2,
                            cwd=cwd, argv0="kr_fork_exec" + build)
    c.equal(o.error, None, "children end with 3: peer failure")
    peer.expect_fail(c, o, "kr_fork_exec", ["Bad return code from child process\n"],
                     "children end with 3")
    c.done()


if __name__ == "__main__":
    standin.scenario(session)
