"""kr_irpc under gdb: while the workers wait and the initial thread waits
for the sync record, gdb calls the function at the address the mutatee
sent in every thread; each call returns 4 and val, read at its sent
address, counts them.  The sync record then ends the test; stopped at the
store of done that follows it, the initial thread still holds init_lock."""
import exchanges
import mutatee
import peer
import process_control
import standin


def play(s, ctl):
    done = peer.function_address(s.prog, "done", "_ZL4done")
    init_lock = peer.function_address(s.prog, "init_lock", "_ZL9init_lock")
    at_done = []

    def stored(g):
        at_done.append({"lwp": g.lwp(), "done": g.read_u32(done), "init_lock held by":
                        g.m.read("((testlock_t *)%#x)->__data.__owner" % init_lock)})

    def calls(addrs):
        def run(g):
            results = {}
            for t in g.m.threads():
                results[t.ptid[1]] = g.m.call("((int (*)(void))%#x)()" % addrs[0], thread=t)
            # done's store, once the sync record has come.
            g.breakpoint("*(int *)%#x" % done, "watch", stored)
            return {"results": results, "val": g.read_u32(addrs[2])}
        return ctl.act(run)
    data = exchanges.play_irpc(s, calls=calls)
    data["at_done"] = at_done
    return data


def session(m):
    c = mutatee.Checks()
    fn = exchanges.address(m.program, "kr_irpc.irpc_calltarg")
    for mt, what, o in process_control.passing_runs(m, c, "kr_irpc", play):
        c.equal(o.data["addrs"][:3], [fn, fn, exchanges.address(m.program, "kr_irpc.val")],
                what + ": irpc_calltarg twice, then val")
        calls = o.data["calls"]
        c.equal(sorted(calls["results"].values()), [4] * (mt + 1),
                what + ": one call per thread, each returning 4")
        c.check(o.pid in calls["results"], what + ": called in the initial thread", calls)
        c.equal(calls["val"], mt + 1, what + ": val counts the calls")
        # done is set while the workers still wait at init_lock, which the
        # initial thread gives up only after it.
        c.equal(o.data["at_done"], [{"lwp": o.pid, "done": 1, "init_lock held by": o.pid}],
                what + ": at the store of done")
    c.done()


if __name__ == "__main__":
    standin.scenario(session)
