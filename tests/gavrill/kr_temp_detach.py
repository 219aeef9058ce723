"""kr_temp_detach under gdb: gdb detaches after the peer's first sync
record (no tracer is left while the ticks are counted), attaches again
once the mutatee's sync record says the count is stored, and reads about a
second's worth of 10 ms ticks at the address the mutatee sent; the peer's
last sync record then lets the test pass."""
import exchanges
import mutatee
import process_control
import standin


def play(s, ctl):
    state = {}

    def detach():
        ctl.act(lambda g: g.detach())
        state["tracer"] = exchanges.tracer(s.pid)

    def reattach(addr):
        def look(g):
            g.reattach()
            return int.from_bytes(g.m.mem(addr, 8), "little")
        count = ctl.act(look)
        state["tracer_after"] = exchanges.tracer(s.pid)
        return count
    data = exchanges.play_temp_detach(s, detach=detach, reattach=reattach)
    data.update(state)
    return data


def session(m):
    c = mutatee.Checks()
    for mt, what, o in process_control.passing_runs(m, c, "kr_temp_detach", play, (0, 3)):
        c.equal(o.data["tracer"], 0, what + ": no tracer while detached")
        c.check(o.data["tracer_after"] > 0, what + ": traced again", o.data)
        c.check(20 <= o.data["count"] <= 200, what + ": about 100 ticks read after re-attaching",
                o.data["count"])
    c.done()


if __name__ == "__main__":
    standin.scenario(session)
