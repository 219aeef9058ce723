"""kr_breakpoint under gdb: the mutatee sends the addresses of bp0 to bp3;
the peer breaks on each before it sends the sync record; every calling
thread then hits each breakpoint 16 times and the mutatee passes.  Without
workers the initial thread makes the calls, with workers only they do."""
import mutatee
import peer
import standin

NAMES = [("bp%d" % i, "_Z3bp%di" % i) for i in range(4)]


def play(s, ctl):
    s.connect()
    addrs = s.recv_addrs(4)
    numbers = ctl.act(lambda g: [g.breakpoint("*%#x" % a) for a in addrs])
    s.send_sync()
    return {"addrs": addrs, "numbers": numbers}


def session(m):
    c = mutatee.Checks()
    want = [peer.function_address(m.program, n, mg) for n, mg in NAMES]
    for mt, what, o in peer.standin_runs(m, c, "kr_breakpoint", play, (0, 4)):
        c.equal(o.data["addrs"], want, what + ": the four addresses, bp0 to bp3")
        callers = 1 if mt == 0 else mt
        for (name, _), number in zip(NAMES, o.data["numbers"]):
            hits = o.hits.get(number, {})
            c.equal(sorted(hits.values()), [16] * callers, what + ": hits of %s per thread" % name)
            c.equal(o.pid in hits, mt == 0, what + ": %s hit by the initial thread" % name)
    c.done()


if __name__ == "__main__":
    standin.scenario(session)
