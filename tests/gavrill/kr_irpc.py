"""kr_irpc under gdb: while the workers wait and the initial thread waits
for the sync record, gdb calls the function at the address the mutatee
sent in every thread; each call returns 4 and val, read at its sent
address, counts them.  The sync record then ends the test."""
import exchanges
import mutatee
import process_control
import standin


def play(s, ctl):
    def calls(addrs):
        def run(g):
            results = {}
            for t in g.m.threads():
                results[t.ptid[1]] = g.m.call("((int (*)(void))%#x)()" % addrs[0], thread=t)
            return {"results": results, "val": g.read_u32(addrs[2])}
        return ctl.act(run)
    return exchanges.play_irpc(s, calls=calls)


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
    c.done()


if __name__ == "__main__":
    standin.scenario(session)
