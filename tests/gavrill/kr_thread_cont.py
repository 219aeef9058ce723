"""kr_thread_cont under gdb: when the first handshake comes, every thread
runs; gdb stops them all and from then on lets only the initial thread run
while the peer answers, so the workers stay stopped while their locks are
opened.  When the second handshake comes, gdb continues one worker at a
time, alone, to the end of its threadFunc while every other thread stays
where it was stopped; then all run, the peer allows the exit and the test
passes."""
import exchanges
import mutatee
import process_control
import standin


def rets(g):
    return [a for a, mnemonic, _ in g.m.instructions("threadFunc") if mnemonic == "ret"]


def one_by_one(g, pid):
    """Continue each worker alone to a ret of threadFunc; for each, the
    other threads' pcs before and after."""
    done = []
    for t in [t for t in g.m.threads() if t.ptid[1] != pid]:
        before = pcs(g)
        numbers = []
        for addr in rets(g):
            g.m.cmd("break *%#x thread %d" % (addr, t.num))
            numbers.append(g.gdb.breakpoints()[-1].number)
        g.m.thread(t)
        g.m.cmd("continue")
        at = g.gdb.selected_thread().ptid[1], g.register("eip")
        g.delete(numbers)
        after = pcs(g)
        moved = sorted(lwp for lwp in before if lwp != t.ptid[1] and before[lwp] != after.get(lwp))
        done.append({"lwp": t.ptid[1], "stopped_at": at, "others_moved": moved,
                     "at_ret": at[1] in rets(g)})
    return done


def pcs(g):
    out = {}
    for t in g.m.threads():
        t.switch()
        out[t.ptid[1]] = g.register("eip")
    return out


def play(s, ctl):
    state = {}

    def hold_workers(g):
        seen = [{"lwp": v["lwp"], "frames": v["frames"]} for v in g.thread_views()]
        # Only the selected thread, the initial one, runs from now on.
        g.m.thread([t for t in g.m.threads() if t.ptid[1] == s.pid][0])
        g.m.cmd("set scheduler-locking on")
        return seen

    def continue_one_by_one(g):
        try:
            return one_by_one(g, s.pid)
        finally:
            g.m.cmd("set scheduler-locking replay")

    def stop():
        state["stopped"] = ctl.act(hold_workers)

    def resume():
        state["continued"] = ctl.act(continue_one_by_one)
    data = exchanges.play_thread_cont(s, s.mt > 0, stop=stop, resume=resume)
    data.update(state)
    return data


def session(m):
    c = mutatee.Checks()
    for mt, what, o in process_control.passing_runs(m, c, "kr_thread_cont", play, (0, 3)):
        if mt == 0:
            c.equal(o.data["handshakes"], [], what + ": only allow_exit")
            continue
        c.equal(len(o.data["stopped"]), mt + 1, what + ": every thread stopped")
        for v in o.data["stopped"]:
            c.check(("threadFunc" in v["frames"]) != (v["lwp"] == o.pid),
                    what + ": thread %d stopped in its test code" % v["lwp"], v["frames"])
        continued = o.data["continued"]
        c.equal(len(continued), mt, what + ": workers continued one by one")
        for w in continued:
            c.equal((w["stopped_at"][0], w["at_ret"], w["others_moved"]), (w["lwp"], True, []),
                    what + ": worker %d ran alone to the end of threadFunc" % w["lwp"])
    c.done()


if __name__ == "__main__":
    standin.scenario(session)
