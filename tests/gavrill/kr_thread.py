"""kr_thread under gdb: before the peer answers, gdb stops the process and
lists its threads; every threadinfo record must name one of them by its
LWP, carry that thread's POSIX thread identifier and the address of that
thread's own instance of thread_test_tls as gdb resolves it, and a stack
address inside that thread's stack.  Exactly the initial thread's record
has no start routine.  Each thread sends holding sendlock, each worker
while the initial thread holds synclock.  A worker's failed send fails the finish; the initial
thread's fails the test after the peer's answer."""
import exchanges
import mutatee
import peer
import process_control
import standin


def play(s, ctl):
    locks = {"send": [], "gate": []}

    def sends(g):
        # send_message(msg, msg_size): only the 56-byte threadinfo; a
        # worker's send comes just before it waits at synclock.
        if g.arg(1) == 56:
            locks["send"].append((g.lwp(), g.m.read("sendlock.__data.__owner")))
            if g.lwp() != s.pid:
                locks["gate"].append(g.m.read("synclock.__data.__owner"))
    ctl.act(lambda g: g.breakpoint("*%#x" % g.m.addr("send_message"), callback=sends))

    def look(records):
        def views(g):
            seen = g.thread_views()
            for v, t in zip(seen, g.m.threads()):
                t.switch()
                v["tls"] = g.tls_address("thread_test_tls")
                v["sp"] = g.register("esp")
            return seen
        return ctl.act(views)
    data = exchanges.play_thread(s, s.mt + 1, before_sync=look)
    data["locks"] = locks
    return data


def failing_send(initial):
    """The first threadinfo send of the initial thread (or of a worker)
    fails: the peer gets one record less, then answers."""
    def play_failing(s, ctl):
        def fail_once(g, done=[]):
            # send_message(msg, msg_size): only the 56-byte threadinfo.
            if not done and g.arg(1) == 56 and (g.lwp() == s.pid) == initial:
                done.append(g.lwp())
                g.m.cmd("return -1")
        if s.wait_ready() != b"X":
            raise peer.PeerError("no ready byte")
        ctl.act(lambda g: g.breakpoint("*%#x" % g.m.addr("send_message"), callback=fail_once))
        s.write_address()
        s.accept()
        s.recv_pid()
        s.send("handshake", peer.CODE_HANDSHAKE)
        for _ in range(s.mt):
            s.recv("threadinfo")
        s.send_sync()
    return play_failing


# Whose send fails, the failure lines.
FAILED_SENDS = [
    (False, ["Failed to send threadinfo message\n", "Thread returned unexpected return code -1\n",
             "Finalization failed\n"]),
    (True, ["Failed to send threadinfo message\n"]),
]


def session(m):
    c = mutatee.Checks()
    trampoline = exchanges.address(m.program, "ThreadTrampoline")
    for mt, what, o in process_control.passing_runs(m, c, "kr_thread", play, (0, 4)):
        records = {r["lwp"]: r for r in o.data["records"]}
        views = {v["lwp"]: v for v in o.data["seen"]}
        c.equal(sorted(records), sorted(views), what + ": one record per thread gdb lists")
        c.equal(len(records), mt + 1, what + ": threads")
        for lwp, v in views.items():
            r = records.get(lwp)
            if r is None:
                continue
            c.equal(r["pid"], o.pid, what + ": pid in the record of %d" % lwp)
            c.equal(r["tid"], v["tid"], what + ": POSIX thread id of %d" % lwp)
            c.equal(r["tls_addr"], v["tls"], what + ": thread_test_tls of %d" % lwp)
            c.equal(r["initial_func"], 0 if lwp == o.pid else trampoline,
                    what + ": start routine of %d" % lwp)
            # The record lay in the frame of sendThreadMsg, above where the
            # thread waits now and within its stack.
            c.check(v["sp"] < r["a_stack_addr"] < v["sp"] + (8 << 20),
                    what + ": stack address of %d" % lwp, (hex(v["sp"]), hex(r["a_stack_addr"])))
        locks = o.data["locks"]
        c.equal(sorted(locks["send"]), sorted((lwp, lwp) for lwp in views),
                what + ": each thread sends its record holding sendlock")
        c.equal(locks["gate"], [o.pid] * mt,
                what + ": each worker sends while the initial thread holds synclock")

    for initial, lines in FAILED_SENDS:
        what = "failed send of the %s" % ("initial thread" if initial else "worker")
        o = process_control.run(m, "kr_thread", failing_send(initial), 3)
        c.equal(o.error, None, what + ": peer failure")
        peer.expect_fail(c, o, "kr_thread", lines, what)
    c.done()


if __name__ == "__main__":
    standin.scenario(session)
