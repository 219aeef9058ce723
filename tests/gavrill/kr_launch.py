"""kr_launch under gdb: before the mutator's address is written gdb sees
the initial thread and every worker started and held in ThreadTrampoline
at the gate; once the handshake opens the gate gdb sees every worker end,
and the process exits with status 0 after its pass."""
import time

import exchanges
import mutatee
import process_control
import standin

START_ROUTINES = {"ThreadTrampoline", "start_thread"}


def play(s, ctl):
    def look(g):
        return [{"lwp": v["lwp"], "frames": v["frames"]} for v in g.thread_views()]

    def started(threads):
        return all(START_ROUTINES & set(t["frames"]) for t in threads if t["lwp"] != s.pid)

    # A worker made just before the stop may still be in the system's clone
    # code, where no walk reaches its start routine: look again a little
    # later, for at most two seconds.
    threads = ctl.act(look)
    for _ in range(40):
        if started(threads):
            break
        time.sleep(0.05)
        threads = ctl.act(look)
    data = {"threads": threads, "ended": ctl.act(lambda g: g.watch_thread_ends())}
    data.update(exchanges.play_launch(s))
    return data


def session(m):
    c = mutatee.Checks()
    for mt, what, o in process_control.passing_runs(m, c, "kr_launch", play, (0, 3)):
        threads = o.data["threads"]
        workers = sorted(t["lwp"] for t in threads if t["lwp"] != o.pid)
        c.equal(len(threads), mt + 1, what + ": threads before the address")
        c.check(all(START_ROUTINES & set(t["frames"]) for t in threads if t["lwp"] != o.pid),
                what + ": workers started", threads)
        c.equal(sorted(set(o.data["ended"]) & set(workers)), workers, what + ": every worker ended")
    c.done()


if __name__ == "__main__":
    standin.scenario(session)
