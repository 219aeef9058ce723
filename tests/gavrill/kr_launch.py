"""kr_launch under gdb: before the mutator's address is written gdb sees
the initial thread and every worker started (held in ThreadTrampoline at
the gate, or not yet there); once the handshake opens the gate gdb sees
every worker end, and the process exits with status 0 after its pass."""
import exchanges
import mutatee
import process_control
import standin


def play(s, ctl):
    state = {}

    def look(g):
        state["ended"] = g.watch_thread_ends()
        return [{"lwp": v["lwp"], "frames": v["frames"]} for v in g.thread_views()]
    data = {"threads": ctl.act(look)}
    data["ended"] = state["ended"]
    data.update(exchanges.play_launch(s))
    return data


def session(m):
    c = mutatee.Checks()
    for mt, what, o in process_control.passing_runs(m, c, "kr_launch", play, (0, 3)):
        threads = o.data["threads"]
        workers = sorted(t["lwp"] for t in threads if t["lwp"] != o.pid)
        c.equal(len(threads), mt + 1, what + ": threads before the address")
        # A worker made last may not have reached its start routine yet.
        c.check(all({"ThreadTrampoline", "start_thread"} & set(t["frames"])
                    for t in threads if t["lwp"] != o.pid),
                what + ": workers started", threads)
        c.equal(sorted(set(o.data["ended"]) & set(workers)), workers, what + ": every worker ended")
    c.done()


if __name__ == "__main__":
    standin.scenario(session)
