"""kr_singlestep under gdb: the peer breaks at run_all_funcs (the first
address the mutatee sends) and, each time a thread arrives there, steps
that thread alone through it, instruction by instruction, until it returns.
Every thread, the initial one included, must enter func1 to func5 in order,
each at the address the mutatee sent for it; the mutatee sends its last
sync record after the join and passes."""
import sys

import mutatee
import peer

STEP_LIMIT = 5000


def step_through(g, walks):
    sp = g.register("esp")
    ret = g.read_u32(sp)
    seq = []
    for _ in range(STEP_LIMIT):
        g.command("stepi")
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
    walks.append({"lwp": g.gdb.selected_thread().ptid[1], "seq": seq})


def session(s, ctl):
    s.connect()
    addrs = s.recv_addrs(6)
    walks = []
    ctl.act(lambda g: g.breakpoint("*%#x" % addrs[0],
                                   callback=lambda g2: step_through(g2, walks)))
    s.send_sync()
    s.recv("syncloc")
    return {"addrs": addrs, "walks": walks, "pid": s.pid}


def main(prog):
    c = mutatee.Checks()
    names = [("run_all_funcs", "_Z13run_all_funcsv")] + \
            [("func%d" % k, "_Z5func%di" % k) for k in range(1, 6)]
    want = [peer.function_address(prog, n, m) for n, m in names]
    for mt in (0, 3):
        what = "-mt %d" % mt
        o = peer.run_gdb(prog, "kr_singlestep", __file__, "session", mt=mt)
        peer.expect_pass(c, o, "kr_singlestep", what)
        if not c.check(o.data is not None, what + ": peer data", o):
            continue
        c.equal(o.data["addrs"], want, what + ": run_all_funcs, then func1 to func5")
        walks = o.data["walks"]
        c.equal(len(set(w["lwp"] for w in walks)), mt + 1, what + ": threads stepped")
        c.check(o.data["pid"] in [w["lwp"] for w in walks], what + ": initial thread stepped")
        for w in walks:
            entered = [(n, pc) for n, pc in w["seq"] if n.startswith("func")]
            c.equal(entered, [(n, a) for (n, _), a in zip(names[1:], want[1:])],
                    what + ": functions entered by thread %d" % w["lwp"])
    c.done()


if __name__ == "__main__":
    main(sys.argv[1])
