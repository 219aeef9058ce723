"""kr_singlestep under gdb: the peer breaks at run_all_funcs (the first
address the mutatee sends) and, each time a thread arrives there, steps
that thread alone through it, instruction by instruction, until it returns.
Every thread, the initial one included, must enter func1 to func5 in order,
each at the address the mutatee sent for it; the mutatee sends its last
sync record after the join and passes.  A wrong sum in one thread fails
the test, after that last record."""
import mutatee
import peer
import process_control
import standin

STEP_LIMIT = 5000


def step_through(g, walks):
    sp = g.register("esp")
    ret = g.read_u32(sp)
    seq = []
    for _ in range(STEP_LIMIT):
        g.stepi()
        pc = g.register("eip")
        if pc == ret and g.register("esp") > sp:
            break
        name = g.function_at(pc)
        if name.startswith("__x86.get_pc_thunk"):
            continue            # position-independent code fetching its base
        if not seq or seq[-1][0] != name:
            seq.append([name, pc])
    else:
        raise peer.PeerError("run_all_funcs did not return within %d steps" % STEP_LIMIT)
    walks.append({"lwp": g.lwp(), "seq": seq})


def play(s, ctl):
    s.connect(hold=True)          # the workers held at their gate until then
    addrs = s.recv_addrs(6)
    walks = []
    ctl.act(lambda g: g.breakpoint("*%#x" % addrs[0],
                                   callback=lambda g2: step_through(g2, walks)))
    s.send_sync()
    s.recv("syncloc")
    return {"addrs": addrs, "walks": walks}


def wrong(by):
    """A script whose first call of func5 gets its argument `by` off: that
    thread computes 105 + by.  The mutatee still sends its last sync
    record."""
    def play_wrong(s, ctl):
        s.connect()
        addrs = s.recv_addrs(6)

        def spoil(g, done=[]):
            if not done:
                done.append(g.lwp())
                esp = g.register("esp")
                g.write_u32(esp + 4, g.arg(0) + by)
        ctl.act(lambda g: g.breakpoint("*%#x" % addrs[5], callback=spoil))
        s.send_sync()
        s.recv("syncloc")
        return {"last_sync": True}
    return play_wrong


def session(m):
    c = mutatee.Checks()
    names = [("run_all_funcs", "_Z13run_all_funcsv")] + \
            [("func%d" % k, "_Z5func%di" % k) for k in range(1, 6)]
    want = [peer.function_address(m.program, n, mg) for n, mg in names]
    entries = [(n, a) for (n, _), a in zip(names[1:], want[1:])]
    gated = process_control.init_lock_gate("kr_singlestep", play)
    for mt, what, o in peer.standin_runs(m, c, "kr_singlestep", gated, (0, 3)):
        process_control.check_init_lock_gate(c, what, o, mt)
        c.equal(o.data["addrs"], want, what + ": run_all_funcs, then func1 to func5")
        walks = o.data["walks"]
        lwps = [w["lwp"] for w in walks]
        c.equal(len(walks), mt + 1, what + ": threads stepped")
        c.equal(len(set(lwps)), len(lwps), what + ": each thread stepped once")
        c.check(o.pid in lwps, what + ": initial thread stepped")
        for w in walks:
            entered = [(n, pc) for n, pc in w["seq"] if n.startswith("func")]
            c.equal(entered, entries, what + ": functions entered by thread %d" % w["lwp"])

    # One above 105 and one below.
    for by in (1, -1):
        what = "result %d" % (105 + by)
        o = peer.run_standin(m, m.program, "kr_singlestep", wrong(by), mt=3)
        c.equal(o.error, None, what + ": peer failure")
        c.equal(o.data, {"last_sync": True}, what + ": the last sync record still came")
        peer.expect_fail(c, o, "kr_singlestep", ["Computation failed\n"], what + " in one thread")
        c.equal(o.stderr.count("Computation failed"), 1, what + ": one thread failed")
    c.done()


if __name__ == "__main__":
    standin.scenario(session)
