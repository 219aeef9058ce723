"""kr_fork_exec under gdb, which keeps every forked child: started by its
own name in a folder that holds the exec target of its build, every
thread's child executes kr_exec_targ of that build (gdb sees each exec) and
exits with status 4; the mutatee's one sync record comes after the join
and it passes."""
import exchanges
import mutatee
import process_control
import standin


def play(s, ctl):
    state = {}

    def set_up(g):
        g.follow_forks()
        state["execs"] = g.catch_exec()
    ctl.act(set_up)
    data = exchanges.play_fork_exec(s)
    data.update(execs=state["execs"], exits=ctl.child_exits)
    return data


def session(m):
    c = mutatee.Checks()
    m.cmd("set libthread-db-search-path /nonexistent")     # as kr_fork: LWPs only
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
        execs = o.data["execs"]
        c.equal([name for _, name in execs], ["kr_exec_targ" + build] * (mt + 1),
                what + ": every thread's child executes the target of its build")
        children = {pid: end for pid, end in o.data["exits"].items() if pid != o.pid}
        c.equal(sorted(children), sorted(pid for pid, _ in execs),
                what + ": the children that executed it ended")
        c.equal(sorted(children.values()), [(4, None)] * (mt + 1), what + ": each with status 4")
    c.done()


if __name__ == "__main__":
    standin.scenario(session)
