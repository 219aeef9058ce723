"""kr_stat under gdb: in each of the ten cycles, once the sync record has
come, gdb stops the process, walks the stack of every thread and writes
spin_here at the address the mutatee sent, which releases the cycle.  Every
walk reaches the thread's start: main through kr_stat_mutatee for the
initial thread, ThreadTrampoline for the workers, threadFunc in both.
Never released, each thread waits by sleeps of 10 ms and gives up at its
6001st check, exactly (the stand-in moves the count on)."""
import exchanges
import mutatee
import peer
import process_control
import standin


def play(s, ctl):
    walks = []

    def inspect(cycle, addr):
        def walk(g):
            views = g.thread_views()
            g.write_u32(addr, 1)
            return views
        walks.append(ctl.act(walk))
    data = exchanges.play_stat(s, inspect=inspect)
    data["walks"] = walks
    return data


def never_released(s, ctl):
    """The first sync record taken, the cycle never released.  Each wait of
    a thread is a nanosleep of 10 ms; at a thread's first wait the stand-in
    sets its count of waits to 5999, so that two waits in all come before
    the 6001st check gives up, instead of 60 s of them."""
    seen = {"waits": {}, "sleeps": []}

    def wait(g):
        lwp = g.lwp()
        if lwp not in seen["waits"]:
            g.m.write("sleeps", 5999)
        seen["waits"][lwp] = seen["waits"].get(lwp, 0) + 1

    def sleep(g):
        ts = g.read_u32(g.register("esp"))      # nanosleep's first argument
        seen["sleeps"].append((g.read_u32(ts), g.read_u32(ts + 4)))

    def arm(g):
        for site, _ in g.m.call_sites("threadFunc", "microsleep"):
            g.breakpoint("*%#x" % site, callback=wait)
        for site, _ in g.m.call_sites("microsleep", "nanosleep"):
            g.breakpoint("*%#x" % site, callback=sleep)
    ctl.act(arm)
    s.connect()
    s.recv("send_addr")
    s.recv("syncloc")
    try:
        s.recv("syncloc")
        seen["after"] = "a second sync record"
    except peer.PeerError as e:
        seen["after"] = str(e)
    return seen


def session(m):
    c = mutatee.Checks()
    what = "never released"
    o = process_control.run(m, "kr_stat", never_released, 2)
    c.equal(o.error, None, what + ": peer failure")
    peer.expect_fail(c, o, "kr_stat", ["Timeout waiting for stackwalk\n",
                                       "Thread returned unexpected return code -1\n",
                                       "Finalization failed\n"], what)
    c.equal(o.stderr.count("Timeout waiting for stackwalk\n"), 3, what + ": every thread")
    c.check(o.data and sorted(o.data["waits"].values()) == [2, 2, 2]
            and set(o.data["sleeps"]) == {(0, 10000000)} and len(o.data["sleeps"]) == 6
            and o.data["after"] != "a second sync record",
            what + ": each thread waits by sleeps of 10 ms, the 6001st check gives up", o.data)
    gated = process_control.init_lock_gate("kr_stat", play)
    for mt, what, o in process_control.passing_runs(m, c, "kr_stat", gated):
        process_control.check_init_lock_gate(c, what, o, mt, initial_passes=True)
        c.equal(o.data["addr"], exchanges.address(m.program, "kr_stat.spin_here"),
                what + ": spin_here's address")
        c.equal(len(o.data["walks"]), 10, what + ": ten cycles walked")
        for cycle, views in enumerate(o.data["walks"]):
            c.equal(len(views), mt + 1, what + ": threads in cycle %d" % cycle)
            for v in views:
                frames = v["frames"]
                start = ["kr_stat_mutatee", "main"] if v["lwp"] == o.pid else ["ThreadTrampoline"]
                c.check("threadFunc" in frames and all(f in frames for f in start),
                        what + ": cycle %d, walk of %d" % (cycle, v["lwp"]), frames)
    c.done()


if __name__ == "__main__":
    standin.scenario(session)
