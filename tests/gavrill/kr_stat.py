"""kr_stat under gdb: in each of the ten cycles, once the sync record has
come, gdb stops the process, walks the stack of every thread and writes
spin_here at the address the mutatee sent, which releases the cycle.  Every
walk reaches the thread's start: main through kr_stat_mutatee for the
initial thread, ThreadTrampoline for the workers, threadFunc in both."""
import exchanges
import mutatee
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


def session(m):
    c = mutatee.Checks()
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
