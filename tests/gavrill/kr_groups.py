"""kr_groups under gdb: gdb breaks on bp_func at the address the mutatee
sent; in each cycle, once the sync record has come, gdb stops the whole
process (every thread stopped), reads data (4) and the code at bp_func at
the sent addresses, and fails to read the unmapped page.  Every thread, the
initial one included, hits bp_func twice, and do_nothing ends at twice the
number of threads."""
import exchanges
import mutatee
import process_control
import standin


def play(s, ctl):
    seen = []
    state = {}

    def between(cycle, addrs):
        def look(g):
            if cycle == 0:
                state["bp"] = g.breakpoint("*%#x" % addrs[1])
            threads = g.m.threads()
            return {"threads": len(threads), "stopped": all(t.is_stopped() for t in threads),
                    "data": int.from_bytes(g.m.mem(addrs[0], 8), "little"),
                    "code": not g.read_fails(addrs[1], 1),
                    "unmapped_fails": g.read_fails(addrs[2]),
                    "do_nothing": g.m.read("do_nothing")}
        seen.append(ctl.act(look))
    data = exchanges.play_groups(s, between=between)
    data.update(seen=seen, bp=state.get("bp"))
    return data


def session(m):
    c = mutatee.Checks()
    want = [exchanges.address(m.program, "kr_groups.data"),
            exchanges.address(m.program, "kr_groups.bp_func")]
    gated = process_control.init_lock_gate("kr_groups", play)
    for mt, what, o in process_control.passing_runs(m, c, "kr_groups", gated):
        process_control.check_init_lock_gate(c, what, o, mt, initial_passes=True)
        c.equal(o.data["addrs"][:2], want, what + ": data and bp_func")
        n = mt + 1
        for cycle, look in enumerate(o.data["seen"]):
            c.equal(look, {"threads": n, "stopped": True, "data": 4, "code": True,
                           "unmapped_fails": True, "do_nothing": 2 * n if cycle == 2 else cycle * n},
                    what + ": cycle %d" % cycle)
        hits = o.hits.get(o.data["bp"], {})
        c.equal(sorted(hits.values()), [2] * n, what + ": bp_func hits per thread")
        c.check(o.pid in hits, what + ": the initial thread hit bp_func", hits)
    c.done()


if __name__ == "__main__":
    standin.scenario(session)
