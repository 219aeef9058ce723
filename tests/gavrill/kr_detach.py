"""kr_detach under gdb: gdb detaches before the peer sends its sync record
(no tracer is left), so every thread's self-sent SIGUSR1 reaches the
mutatee's own handler: the count is right, the sync record comes back and
the test passes.  A debugger that stays and swallows SIGUSR1 leaves the
count short, and one more SIGUSR1 makes it one too many: either way the
test fails and sends nothing back."""
import signal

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


def play_extra_signal(s, ctl):
    """As play, with one more SIGUSR1 sent to the process once gdb is gone."""
    def detach():
        ctl.act(lambda g: g.detach())
        s.signal(signal.SIGUSR1)
    return exchanges.play_detach(s, before_sync=detach)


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

    o = process_control.run(m, "kr_detach", play_extra_signal, 2)
    c.equal(o.error, None, "one signal too many: peer failure")
    peer.expect_fail(c, o, "kr_detach", ["Incorrect number of signals recieved\n"],
                     "one signal too many")
    c.equal(o.data, {"code": None}, "one signal too many: nothing sent back")
    c.done()


if __name__ == "__main__":
    standin.scenario(session)
