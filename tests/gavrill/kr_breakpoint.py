"""kr_breakpoint under gdb: the mutatee sends the addresses of bp0 to bp3;
the peer breaks on each before it sends the sync record; every calling
thread then hits each breakpoint 16 times and the mutatee passes.  Without
workers the initial thread makes the calls, with workers only they do.
Then the peer makes chosen calls return at once, or count twice: the
mutatee reports the first wrong count only, by worker id and then bp0 to
bp3, and fails; and
workers that end with results other than 0 fail the finish.  A worker
given an id out of range (above or below it) or data fails threadFunc's
assertion: the C library's line, naming the source as the build tree
does, and SIGABRT.  The waits, exactly: the polls for the mutator's address
(10 ms sleeps, 3000 polls) and a receive's (selects of 1 s, 300 empty ones)."""
import os
import time

import mutatee
import peer
import process_control
import standin

NAMES = [("bp%d" % i, "_Z3bp%di" % i) for i in range(4)]


def play(s, ctl):
    s.connect()
    addrs = s.recv_addrs(4)
    numbers = ctl.act(lambda g: [g.breakpoint("*%#x" % a) for a in addrs])
    s.send_sync()
    return {"addrs": addrs, "numbers": numbers}


def swallowing(short, twice=False):
    """A peer that also makes the first call of bp<k> by worker id t
    return at once, for each k: t in `short`; with twice, that call counts
    twice instead, as a call run again would."""
    def play_short(s, ctl):
        s.connect()
        addrs = s.recv_addrs(4)

        def arm(g):
            for k, tid in short.items():
                def swallow(g, k=k, tid=tid, done=[]):
                    if not done and g.arg(0) == tid:
                        done.append(tid)
                        if twice:
                            count = "func_counts[%d][%d]" % (k, tid)
                            g.m.write(count, count + " + 1")
                        else:
                            g.leave()
                g.breakpoint("*%#x" % addrs[k], callback=swallow)
        ctl.act(arm)
        s.send_sync()
    return play_short


def worker_results(results):
    """A peer that also makes worker id t return results[t] instead of 0."""
    def play_results(s, ctl):
        s.connect()
        s.recv_addrs(4)

        def leaving(m):
            # At the ret the worker id is still the word above the return
            # address.
            result = results.get(m.arg(0))
            if result is not None:
                m.set_reg("eax", result)
        ctl.act(lambda g: g.m.at_exit("threadFunc", leaving))
        s.send_sync()
    return play_results


# -mt, {breakpoint: worker id whose first call returns at once}, whether
# it counts twice instead, the one count reported: ids are checked in
# ascending order, bp0 to bp3 each.  A count above 16 fails as one below
# does, under the same line.
SHORTFALLS = [
    (0, {3: 0}, False, "bp3"),
    (3, {1: 1, 2: 0}, False, "bp2"),
    (3, {0: 2, 3: 1}, False, "bp3"),
    (0, {1: 0}, True, "bp1"),
    (3, {2: 1}, True, "bp2"),
    # The first count of the table alone, and the last alone.
    (3, {0: 0}, False, "bp0"),
    (3, {3: 2}, True, "bp3"),
]


def bad_worker(k, value):
    """A script whose one worker enters threadFunc with its argument k (0:
    the id, 1: the data pointer) set to value (it enters as soon as the
    handshake is done): its assertion fails.  One worker, so that no
    other thread's breakpoint stop is still pending when the process dies
    (gdb 16 then loses track of that thread)."""
    def spoil(m):
        if m.arg(0) == 0:
            m.poke(m.reg("esp") + 4 + 4 * k, (value & 0xffffffff).to_bytes(4, "little"))

    def play_bad(s, ctl):
        # After the ready byte every worker exists and waits at the gate.
        if s.wait_ready() != b"X":
            raise peer.PeerError("no ready byte")
        ctl.act(lambda g: g.m.at_entry("threadFunc", spoil))
        s.write_address()
        s.accept()
        s.recv_pid()
        s.send("handshake", peer.CODE_HANDSHAKE)
        try:                    # the worker may have ended the process already
            s.recv_addrs(4)
            s.send_sync()
        except (peer.PeerError, OSError):
            pass
    return play_bad


def assertion_line(m):
    """The C library's assertion line, with the source named as the build
    tree names it and the line of the assertion in threadFunc."""
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src",
                          "gavrill", "kr_breakpoint_mutatee.c")
    with open(source) as f:
        line = [n for n, text in enumerate(f, 1) if "kr_assert(((num_threads" in text][0]
    func = "int threadFunc(int, void*)" if peer.is_cxx(m.program) else "threadFunc"
    return "%s: ../src/../src/gavrill/kr_breakpoint_mutatee:%d: %s: Assertion `((num_threads " \
        "== 0) || (myid >= 0 && myid < num_threads)) && !data' failed.\n" % (
            os.path.basename(m.program), line, func)


def poll_period(m, c):
    """The wait for the mutator's address, exactly: each poll sleeps
    usleep(10000); with the poll count set to 2998 at the first sleep, two
    sleeps in all come before the 3000th poll gives up ("Mutatee timeout",
    status 254), where the time-out scenario can only see about 30 s."""
    m.cmd("delete")
    m.start("-run", "kr_breakpoint", log=True)
    sleeps = []

    def poll(m):
        if not sleeps:
            m.write("i", 2998)
        sleeps.append(m.arg(0))
    m.at_call_site("getSocketInfo", "usleep", poll)
    r = m.finish()
    c.equal(sleeps, [10000, 10000], "polls: 10 ms sleeps, the 3000th poll the last")
    c.equal(r.status, 254, "polls: given up with status 254")
    c.contains(r.log or "", "Mutatee timeout\n", "polls: time-out line")
    m.cmd("delete")


def silent_for_sync(s, ctl):
    """The peer sends no sync record.  Each select of the receive waits
    1 s; the sync's receive starts with its budget of 300 empty waits,
    which the stand-in lowers to 1 at its first select, so that it gives
    up after one second instead of 300."""
    seen = {"receives": 0, "timeouts": [], "budget": None}

    def receive(g):
        seen["receives"] += 1

    def at_select(g):
        tv = g.read_u32(g.register("esp") + 16)     # select's fifth argument
        seen["timeouts"].append((g.read_u32(tv), g.read_u32(tv + 4)))
        if seen["receives"] == 2 and seen["budget"] is None:
            seen["budget"] = g.m.read("budget")
            g.m.write("budget", 1)

    def arm(g):
        g.breakpoint("*%#x" % g.m.addr("recv_message_socket"), callback=receive)
        for site, _ in g.m.call_sites("recv_message_socket", "select"):
            g.breakpoint("*%#x" % site, callback=at_select)
    ctl.act(arm)
    s.connect()
    s.recv_addrs(4)
    # Until the mutatee has given up (gdb alone may wait for the process).
    deadline = time.time() + 20
    while time.time() < deadline:
        with open(os.path.join(s.cwd, "peer.stderr")) as f:
            if "Failed to recieve sync message" in f.read():
                break
        time.sleep(0.05)
    return seen


def recv_budget(m, c):
    what = "no sync record"
    o = peer.run_standin(m, m.program, "kr_breakpoint", silent_for_sync, mt=0)
    c.equal(o.error, None, what + ": peer failure")
    c.check(o.data and o.data["receives"] == 2 and o.data["budget"] == 300 and
            len(o.data["timeouts"]) >= 2 and set(o.data["timeouts"]) == {(1, 0)},
            what + ": the handshake's and the sync's receive, waits of 1 s, a budget of 300",
            o.data)
    peer.expect_fail(c, o, "kr_breakpoint", ["Timeout waiting for message\n",
                                             "Failed to recieve sync message\n"], what)


def session(m):
    c = mutatee.Checks()
    poll_period(m, c)
    recv_budget(m, c)
    # The id above the range and below it, and data that is not null: each
    # part of the assertion fails it alone.
    for what, k, value in (("bad worker id", 0, 999), ("worker id -1", 0, -1),
                           ("worker data not null", 1, 1)):
        o = peer.run_standin(m, m.program, "kr_breakpoint", bad_worker(k, value), mt=1)
        c.equal(o.error, None, what + ": peer failure")
        c.equal((o.status, o.sig), (None, 6), what + ": ended by SIGABRT")
        c.contains(o.stderr, assertion_line(m), what + ": the assertion line")
    m.cmd("delete")
    want = [peer.function_address(m.program, n, mg) for n, mg in NAMES]
    gated = process_control.init_lock_gate("kr_breakpoint", play)
    for mt, what, o in peer.standin_runs(m, c, "kr_breakpoint", gated, (0, 4)):
        process_control.check_init_lock_gate(c, what, o, mt, initial_passes=mt == 0)
        c.equal(o.data["addrs"], want, what + ": the four addresses, bp0 to bp3")
        callers = 1 if mt == 0 else mt
        for (name, _), number in zip(NAMES, o.data["numbers"]):
            hits = o.hits.get(number, {})
            c.equal(sorted(hits.values()), [16] * callers, what + ": hits of %s per thread" % name)
            c.equal(o.pid in hits, mt == 0, what + ": %s hit by the initial thread" % name)

    for mt, short, twice, reported in SHORTFALLS:
        what = "-mt %d, calls %s %r" % (mt, "counted twice" if twice else "swallowed", short)
        o = peer.run_standin(m, m.program, "kr_breakpoint", swallowing(short, twice), mt=mt)
        c.equal(o.error, None, what + ": peer failure")
        peer.expect_fail(c, o, "kr_breakpoint", ["%s does not have enough executions\n" % reported],
                         what)
        c.equal(o.stderr.count("does not have enough executions"), 1, what + ": one shortfall")

    # Workers 1 and 2 end with 1 and 2: one line each, and the finish fails.
    o = peer.run_standin(m, m.program, "kr_breakpoint", worker_results({1: 1, 2: 2}), mt=3)
    c.equal(o.error, None, "worker results: peer failure")
    peer.expect_fail(c, o, "kr_breakpoint", [
        "Thread returned unexpected return code 1\n",
        "Thread returned unexpected return code 2\n", "Finalization failed\n"],
        "workers returning 1 and 2")
    c.equal(o.stderr.count("Thread returned unexpected"), 2, "worker results: two lines")
    # The first worker's result alone.
    o = peer.run_standin(m, m.program, "kr_breakpoint", worker_results({0: 3}), mt=3)
    c.equal(o.error, None, "first worker's result: peer failure")
    peer.expect_fail(c, o, "kr_breakpoint", [
        "Thread returned unexpected return code 3\n", "Finalization failed\n"],
        "worker 0 returning 3")
    c.done()


if __name__ == "__main__":
    standin.scenario(session)
