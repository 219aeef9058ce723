"""kr_breakpoint under gdb: the mutatee sends the addresses of bp0 to bp3;
the peer breaks on each before it sends the sync record; every calling
thread then hits each breakpoint 16 times and the mutatee passes.  Without
workers the initial thread makes the calls, with workers only they do."""
import sys

import mutatee
import peer

NAMES = [("bp%d" % i, "_Z3bp%di" % i) for i in range(4)]


def session(s, ctl):
    s.connect()
    addrs = s.recv_addrs(4)
    numbers = ctl.act(lambda g: [g.breakpoint("*%#x" % a) for a in addrs])
    s.send_sync()
    return {"addrs": addrs, "numbers": numbers, "pid": s.pid}


def main(prog):
    c = mutatee.Checks()
    want = [peer.function_address(prog, n, m) for n, m in NAMES]
    for mt in (0, 4):
        what = "-mt %d" % mt
        o = peer.run_gdb(prog, "kr_breakpoint", __file__, "session", mt=mt)
        peer.expect_pass(c, o, "kr_breakpoint", what)
        if not c.check(o.data is not None, what + ": peer data", o):
            continue
        c.equal(o.data["addrs"], want, what + ": the four addresses, bp0 to bp3")
        callers = 1 if mt == 0 else mt
        for name, number in zip([n for n, _ in NAMES], o.data["numbers"]):
            hits = o.hits.get(number, {})
            c.equal(sorted(hits.values()), [16] * callers, what + ": hits of %s per thread" % name)
            c.equal(o.data["pid"] in hits, mt == 0, what + ": %s hit by the initial thread" % name)
    c.done()


if __name__ == "__main__":
    main(sys.argv[1])
