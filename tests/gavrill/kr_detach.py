"""kr_detach under gdb: gdb detaches before the peer sends its sync record
(no tracer is left), so every thread's self-sent SIGUSR1 reaches the
mutatee's own handler: the count is right, the sync record comes back and
the test passes.  A debugger that stays and swallows SIGUSR1 leaves the
count short: the test fails and sends nothing back."""
import exchanges
import mutatee
import peer
import process_control
import standin


def play(s, ctl):
    state = {}

    def detach():
        ctl.act(lambda g: g.detach())
        state["tracer"] = exchanges.tracer(s.pid)
    data = exchanges.play_detach(s, before_sync=detach)
    data.update(state)
    return data


def session(m):
    c = mutatee.Checks()
    for mt, what, o in process_control.passing_runs(m, c, "kr_detach", play, (0, 3)):
        c.equal(o.data, {"code": peer.CODE_SYNCLOC, "tracer": 0},
                what + ": detached, and the sync record came back")

    m.cmd("handle SIGUSR1 stop print nopass")
    o = process_control.run(m, "kr_detach", lambda s, ctl: exchanges.play_detach(s), 2)
    m.cmd("handle SIGUSR1 stop print pass")
    c.equal(o.error, None, "signals swallowed: peer failure")
    peer.expect_fail(c, o, "kr_detach", ["Incorrect number of signals recieved\n"],
                     "signals swallowed")
    c.equal(o.data, {"code": None}, "signals swallowed: nothing sent back")
    c.done()


if __name__ == "__main__":
    standin.scenario(session)
