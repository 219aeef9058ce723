"""kr_terminate and kr_terminate_stopped under gdb: after the one sync
record the pass is recorded (passedTest, read by gdb) while the initial
thread spins and every worker waits; the peer then ends kr_terminate while
it runs, and kr_terminate_stopped after gdb has stopped it (every thread
stopped), with gdb's kill.  Neither writes its result line."""
import signal
import time

import exchanges
import mutatee
import peer
import process_control
import standin


def play(s, ctl, stopped):
    s.connect()
    s.recv("syncloc")

    def look(g):
        threads = g.m.threads()
        g.m.thread([t for t in threads if t.ptid[1] == s.pid][0])
        seen = {"passed": g.m.read("passedTest[0]"), "threads": len(threads),
                "stopped": all(t.is_stopped() for t in threads),
                "spinning": g.frames()[0] == "kr_terminate_mutatee"}
        if stopped and seen["passed"]:
            g.m.cmd("kill")
        return seen
    # The first stop may come between the send and the pass.
    for _ in range(50):
        seen = ctl.act(look)
        if seen["passed"]:
            break
        time.sleep(0.1)
    if not stopped:
        time.sleep(0.2)             # running again
        s.signal(signal.SIGKILL)
    return seen


def session(m):
    c = mutatee.Checks()
    for test, stopped in (("kr_terminate", False), ("kr_terminate_stopped", True)):
        prog = exchanges.sibling(m.program, test)
        for mt in (0, 3):
            what = "%s -mt %d" % (test, mt)
            o = peer.run_standin(m, prog, test, lambda s, ctl: play(s, ctl, stopped), mt=mt,
                                 control=process_control.Control)
            c.equal((o.error, o.status, o.sig), (None, None, 9), what + ": ended by the peer")
            c.equal(o.resume, [test], what + ": no result line")
            c.equal(o.data, {"passed": 1, "threads": mt + 1, "stopped": True, "spinning": True},
                    what + ": the pass recorded, the initial thread in its spin")
    c.done()


if __name__ == "__main__":
    standin.scenario(session)
