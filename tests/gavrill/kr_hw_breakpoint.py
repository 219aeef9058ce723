"""kr_hw_breakpoint under gdb: the mutatee sends the addresses of rw_bp,
r_bp, w_bp, x_bp, rwx_bp, r2_bp, w2_bp and x2_bp.  Before each phase's sync
record the peer swaps in that phase's hardware breakpoints or watchpoints
(at most two of the four debug registers), and counts the stops per thread:
every thread, the initial one included, makes each phase's accesses eight
times, so a watched read-and-write counts twice per pass."""
import sys

import mutatee
import peer

TARGETS = ["rw_bp", "r_bp", "w_bp", "x_bp", "rwx_bp", "r2_bp", "w2_bp", "x2_bp"]
CODE_TARGETS = {"x_bp": "_Z4x_bpv", "x2_bp": "_Z5x2_bpv"}

# Per phase: (gdb command, target, hits per thread).
PHASES = [
    [("awatch", "rw_bp", 16)],          # increment: a read and a write
    [("rwatch", "r_bp", 8)],
    [("awatch", "w_bp", 8)],            # writes of an unchanged value
    [("hbreak", "x_bp", 8)],
    [("hbreak", "rwx_bp", 8),           # the copied code, run eight times,
     ("awatch", "rwx_bp", 16)],         # then its first word read and written
    [("rwatch", "r2_bp", 8)],           # read through its last byte
    [("awatch", "w2_bp", 16)],          # last byte written, word read
    [("hbreak", "x2_bp", 8)],
]


def location(kind, addr):
    if kind == "hbreak":
        return "*%#x" % addr
    return "-l *(unsigned int *)%#x" % addr


def session(s, ctl):
    s.connect()
    addrs = dict(zip(TARGETS, s.recv_addrs(len(TARGETS))))
    armed = []
    numbers = []
    for phase in PHASES:
        def arm(g, old=armed, phase=phase):
            g.delete(old)
            return [g.breakpoint(location(kind, addrs[t]), kind) for kind, t, _ in phase]
        armed = ctl.act(arm)
        numbers.append(armed)
        s.send_sync()
        s.recv("syncloc")
    ctl.act(lambda g: g.delete(armed))
    return {"addrs": [addrs[t] for t in TARGETS], "numbers": numbers, "pid": s.pid}


def main(prog):
    c = mutatee.Checks()
    want = [peer.function_address(prog, t, CODE_TARGETS.get(t, t)) for t in TARGETS]
    for mt in (0, 3):
        what = "-mt %d" % mt
        o = peer.run_gdb(prog, "kr_hw_breakpoint", __file__, "session", mt=mt)
        peer.expect_pass(c, o, "kr_hw_breakpoint", what)
        if not c.check(o.data is not None, what + ": peer data", o):
            continue
        c.equal(o.data["addrs"], want, what + ": the eight addresses in order")
        for k, (phase, numbers) in enumerate(zip(PHASES, o.data["numbers"]), 1):
            for (kind, target, per_thread), number in zip(phase, numbers):
                hits = o.hits.get(number, {})
                c.equal(sorted(hits.values()), [per_thread] * (mt + 1),
                        "%s: phase %d, %s %s, hits per thread" % (what, k, kind, target))
                c.check(o.data["pid"] in hits, "%s: phase %d, %s %s hit by the initial thread"
                        % (what, k, kind, target))
    c.done()


if __name__ == "__main__":
    main(sys.argv[1])
