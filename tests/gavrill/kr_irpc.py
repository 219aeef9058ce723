"""kr_irpc under gdb: while the workers wait and the initial thread waits
for the sync record, gdb calls the function at the address the mutatee
sent in every thread; each call returns 4 and val, read at its sent
address, counts them; the one store of val in each call is made holding
val_lock.  The sync record then ends the test; stopped at the
store of done that follows it, the initial thread still holds init_lock."""
import exchanges
import mutatee
import peer
import process_control
import standin


def call_watching(g, fn, val, thread):
    """The inferior call of fn on `thread` alone, as the stand-in's call
    makes it, but with a breakpoint at each of fn's own instructions that
    notes val and the owner of val_lock and lets the call go on (gdb does
    not check watchpoints in a call it makes).  -> (result, [(lwp, owner)]
    at each instruction that first sees val changed: just past its store)."""
    import gdb
    val_lock = peer.function_address(g.m.program, "val_lock", "_ZL8val_lock")
    seen = []

    class Step(gdb.Breakpoint):
        def stop(self):
            seen.append((g.read_u32(val), int(gdb.parse_and_eval(
                "((testlock_t *)%#x)->__data.__owner" % val_lock))))
            return False    # the call goes on

    g.m.thread(thread)
    g.m.cmd("set scheduler-locking on")
    held = [b for b in gdb.breakpoints() if b.enabled]
    for b in held:
        b.enabled = False
    steps = [Step("*%d" % a, internal=True) for a, _, _ in g.m.instructions("irpc_calltarg")]
    try:
        result = int(gdb.parse_and_eval("((int (*)(void))%#x)()" % fn))
    finally:
        for b in steps:
            b.delete()
        for b in held:
            b.enabled = True
        g.m.cmd("set scheduler-locking replay")
    stores = [(thread.ptid[1], owner) for (before, _), (now, owner) in zip(seen, seen[1:])
              if now != before]
    return result, stores


def play(s, ctl):
    done = peer.function_address(s.prog, "done", "_ZL4done")
    init_lock = peer.function_address(s.prog, "init_lock", "_ZL9init_lock")
    at_done = []

    def stored(g):
        at_done.append({"lwp": g.lwp(), "done": g.read_u32(done), "init_lock held by":
                        g.m.read("((testlock_t *)%#x)->__data.__owner" % init_lock)})

    def calls(addrs):
        def run(g):
            results, stores = {}, {}
            for t in g.m.threads():
                results[t.ptid[1]], stores[t.ptid[1]] = call_watching(g, addrs[0], addrs[2], t)
            # done's store, once the sync record has come.
            g.breakpoint("*(int *)%#x" % done, "watch", stored)
            return {"results": results, "stores": stores, "val": g.read_u32(addrs[2])}
        return ctl.act(run)
    data = exchanges.play_irpc(s, calls=calls)
    data["at_done"] = at_done
    return data


def session(m):
    c = mutatee.Checks()
    fn = exchanges.address(m.program, "kr_irpc.irpc_calltarg")
    gated = process_control.init_lock_gate("kr_irpc", play)
    for mt, what, o in process_control.passing_runs(m, c, "kr_irpc", gated):
        process_control.check_init_lock_gate(c, what, o, mt)
        c.equal(o.data["addrs"][:3], [fn, fn, exchanges.address(m.program, "kr_irpc.val")],
                what + ": irpc_calltarg twice, then val")
        calls = o.data["calls"]
        c.equal(sorted(calls["results"].values()), [4] * (mt + 1),
                what + ": one call per thread, each returning 4")
        c.check(o.pid in calls["results"], what + ": called in the initial thread", calls)
        c.equal(calls["val"], mt + 1, what + ": val counts the calls")
        c.equal(calls["stores"], {lwp: [(lwp, lwp)] for lwp in calls["results"]},
                what + ": each call stores val once, holding val_lock")
        # done is set while the workers still wait at init_lock, which the
        # initial thread gives up only after it.
        c.equal(o.data["at_done"], [{"lwp": o.pid, "done": 1, "init_lock held by": o.pid}],
                what + ": at the store of done")
    c.done()


if __name__ == "__main__":
    standin.scenario(session)
