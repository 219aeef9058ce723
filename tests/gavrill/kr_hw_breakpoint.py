"""kr_hw_breakpoint under gdb: the mutatee sends the addresses of rw_bp,
r_bp, w_bp, x_bp, rwx_bp, r2_bp, w2_bp and x2_bp.  Before each phase's sync
record the peer swaps in that phase's hardware breakpoints or watchpoints
(at most two of the four debug registers), and counts the stops per thread:
every thread, the initial one included, makes each phase's accesses eight
times, so a watched read-and-write counts twice per pass."""
import mutatee
import peer
import process_control
import standin

TARGETS = ["rw_bp", "r_bp", "w_bp", "x_bp", "rwx_bp", "r2_bp", "w2_bp", "x2_bp"]
CODE_TARGETS = {"x_bp": "_Z4x_bpv", "x2_bp": "_Z5x2_bpv"}

# Per phase: (gdb command, target, hits per thread[, the one byte watched]).
PHASES = [
    [("awatch", "rw_bp", 16)],          # increment: a read and a write
    [("rwatch", "r_bp", 8)],
    [("awatch", "w_bp", 8)],            # writes of an unchanged value
    [("hbreak", "x_bp", 8)],
    [("hbreak", "rwx_bp", 8),           # the copied code, run eight times,
     ("awatch", "rwx_bp", 16)],         # then its first word read and written
    # Byte 3 alone watched: an access of another byte does not count.
    [("rwatch", "r2_bp", 8, 3)],        # read through its last byte
    [("awatch", "w2_bp", 16, 3)],       # last byte written, word read
    [("hbreak", "x2_bp", 8)],
]


def location(kind, addr, byte=None):
    if kind == "hbreak":
        return "*%#x" % addr
    if byte is not None:
        return "*(unsigned char *)%#x" % (addr + byte)
    return "*(unsigned int *)%#x" % addr


def play(s, ctl):
    s.connect(hold=True)          # the workers held at their gate until then
    addrs = dict(zip(TARGETS, s.recv_addrs(len(TARGETS))))
    armed = []
    numbers = []
    for phase in PHASES:
        def arm(g, old=armed, phase=phase):
            g.delete(old)
            return [g.breakpoint(location(kind, addrs[t], *byte), kind)
                    for kind, t, _, *byte in phase]
        armed = ctl.act(arm)
        numbers.append(armed)
        s.send_sync()
        s.recv("syncloc")
    return {"addrs": [addrs[t] for t in TARGETS], "numbers": numbers}


def session(m):
    c = mutatee.Checks()
    want = [peer.function_address(m.program, t, CODE_TARGETS.get(t, t)) for t in TARGETS]
    gated = process_control.init_lock_gate("kr_hw_breakpoint", play)
    for mt, what, o in peer.standin_runs(m, c, "kr_hw_breakpoint", gated, (0, 3)):
        process_control.check_init_lock_gate(c, what, o, mt, initial_passes=True)
        c.equal(o.data["addrs"], want, what + ": the eight addresses in order")
        for k, (phase, numbers) in enumerate(zip(PHASES, o.data["numbers"]), 1):
            for (kind, target, per_thread, *_), number in zip(phase, numbers):
                hits = o.hits.get(number, {})
                c.equal(sorted(hits.values()), [per_thread] * (mt + 1),
                        "%s: phase %d, %s %s, hits per thread" % (what, k, kind, target))
                c.check(o.pid in hits, "%s: phase %d, %s %s hit by the initial thread"
                        % (what, k, kind, target))
    c.done()


if __name__ == "__main__":
    standin.scenario(session)
