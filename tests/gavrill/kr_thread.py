"""kr_thread under gdb: before the peer answers, gdb stops the process and
lists its threads; every threadinfo record must name one of them by its
LWP, carry that thread's POSIX thread identifier and the address of that
thread's own instance of thread_test_tls as gdb resolves it, and a stack
address inside that thread's stack.  Exactly the initial thread's record
has no start routine."""
import exchanges
import mutatee
import process_control
import standin


def play(s, ctl):
    def look(records):
        def views(g):
            seen = g.thread_views()
            for v, t in zip(seen, g.m.threads()):
                t.switch()
                v["tls"] = g.tls_address("thread_test_tls")
                v["sp"] = g.register("esp")
            return seen
        return ctl.act(views)
    return exchanges.play_thread(s, s.mt + 1, before_sync=look)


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
    c.done()


if __name__ == "__main__":
    standin.scenario(session)
