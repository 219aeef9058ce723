"""kr_fork under gdb, which keeps every forked child: the peer breaks on
bp_func at the address the mutatee sent before it answers; every thread's
child then hits that breakpoint once and exits with status 4, and the
forkinfo series names children that did; each thread forks holding
fork_lock.  A child made to jump to address 0
at the breakpoint dies of SIGSEGV, which fails the test with the signal's
number, and the series still comes; a child that ends with status 3
instead of 4 fails it as well."""
import exchanges
import mutatee
import peer
import process_control
import standin


def play(s, ctl, killing=False, status=None):
    """killing: the first child to hit the breakpoint dies of SIGSEGV there;
    status: it calls _exit(status) there instead."""
    state = {"forks": []}
    fork_lock = peer.function_address(s.prog, "fork_lock", "_ZL9fork_lock")

    def forks(g):
        state["forks"].append((g.lwp(), g.m.read(
            "((testlock_t *)%#x)->__data.__owner" % fork_lock)))

    def arm(addr):
        def set_up(g):
            g.follow_forks()
            g.breakpoint("*%#x" % g.m.addr("fork"), callback=forks)
            kill = None
            if killing:
                g.m.cmd("handle SIGSEGV nostop noprint pass")

                def kill(g, done=[]):
                    if not done:
                        done.append(g.lwp())
                        g.m.set_reg("eip", 0)     # a SIGSEGV, which gdb passes on
            elif status is not None:
                def kill(g, done=[]):
                    if not done:
                        done.append(g.lwp())
                        g.exit_instead(status)
            state["bp"] = g.breakpoint("*%#x" % addr, callback=kill)
        ctl.act(set_up)
    data = exchanges.play_fork(s, after_addr=arm)
    data["bp"], data["forks"] = state["bp"], state["forks"]
    data["exits"] = ctl.child_exits       # complete once the run has ended
    return data


def session(m):
    c = mutatee.Checks()
    # Threads by their LWPs alone: the thread library's view of a forked
    # child is its parent's copied list, which confuses gdb (a parent's
    # thread is taken for gone, then for new, and its registers are lost).
    m.cmd("set libthread-db-search-path /nonexistent")
    for mt, what, o in process_control.passing_runs(m, c, "kr_fork", play, (0, 3)):
        c.equal(o.data["addr"], exchanges.address(m.program, "kr_fork.bp_func"),
                what + ": bp_func's address")
        hits = o.hits.get(o.data["bp"], {})
        children = {pid: end for pid, end in o.data["exits"].items() if pid != o.pid}
        c.equal(len(children), mt + 1, what + ": one child per thread")
        c.equal(sorted(children.values()), [(4, None)] * (mt + 1), what + ": every child exits with 4")
        c.equal(sorted(hits), sorted(children), what + ": every child hit bp_func")
        c.equal(sorted(hits.values()), [1] * (mt + 1), what + ": once each")
        # gdb may report a thread's stop at fork twice when another
        # thread's fork comes in between: threads are counted, not stops.
        c.check(len(dict(o.data["forks"])) == mt + 1 and all(
            lwp == owner for lwp, owner in o.data["forks"]),
            what + ": each thread forks holding fork_lock", o.data["forks"])
        series = o.data["series"]
        c.equal(len(series), max(mt, 1), what + ": forkinfo records")
        c.check(all(r["pid"] in children for r in series), what + ": the series names children",
                series)
        # Every record as the child reported it, the last alone marked done.
        c.equal([(r["is_threaded"], r["is_done"]) for r in series],
                [(0, 0)] * (len(series) - 1) + [(0, 1)], what + ": each record's fields")

    o = process_control.run(m, "kr_fork", lambda s, ctl: play(s, ctl, killing=True), 2)
    c.equal(o.error, None, "child killed: peer failure (the series came)")
    peer.expect_fail(c, o, "kr_fork", ["Child received unexpected signal: 11\n"], "child killed")
    # Below 4 as well as above it (255, without the exec target: kr_fork_exec).
    o = process_control.run(m, "kr_fork", lambda s, ctl: play(s, ctl, status=3), 2)
    c.equal(o.error, None, "child ends with 3: peer failure (the series came)")
    peer.expect_fail(c, o, "kr_fork", ["Bad return code from child process\n"],
                     "child ends with 3")
    c.done()


if __name__ == "__main__":
    standin.scenario(session)
