"""The stand-in's process control on rt_control: watchpoints of the three
kinds, a hardware breakpoint hit on two threads with one thread stepped
while the others are held, calls on chosen threads, and forks and an exec
followed."""
import standin
from mutatee import Checks

# (kind, values seen at each hit): three writes then one read of the variable
WATCHES = [
    ("watch", [1, 2, 3]),
    ("rwatch", [3]),
    ("awatch", [1, 2, 3, 3]),
]


def watchpoints(m, c):
    for kind, want in WATCHES:
        m.start("-run", "rt_control", log=True)
        seen = []
        wp = getattr(m, kind)("rt_control_value", lambda m: seen.append(m.read("rt_control_value")))
        r = m.finish()
        wp.delete()
        c.equal(seen, want, kind + ": hits")
        c.equal(r.status, 0, kind + ": run passes")


def pcs(m):
    out = {}
    for t in m.threads():
        m.thread(t)
        out[t.num] = m.reg("eip")
    return out


def threads(m, c):
    m.start("-run", "rt_control", log=True)
    hits = []

    def work(m):
        hits.append((m.threads_selected(), m.arg(0)))
        return len(hits) == 1          # stop at the first hit

    bp = m.hbreak("*%d" % m.addr("rt_control_work"), work)
    stop = m.cont()
    c.equal(stop.kind, "breakpoint", "first worker stops at the hardware breakpoint")
    stepping = m.threads_selected()
    before = pcs(m)
    m.stepi(3, thread=stepping)
    after = pcs(m)
    c.check(after[stepping] != before[stepping], "stepped thread moved")
    c.equal({n: a for n, a in after.items() if n != stepping},
            {n: a for n, a in before.items() if n != stepping}, "other threads held")
    # One-time code on each chosen thread runs on that thread.
    c.equal([m.call("thread_int(threadSelf())", thread=t) for t in m.threads()],
            [int.from_bytes(t.handle(), "little") for t in m.threads()],
            "a call runs on the chosen thread")
    r = m.finish()
    bp.delete()
    c.equal(sorted(a for _, a in hits), [1, 2], "both workers hit it")
    c.check(len({t for t, _ in hits}) == 2 and 1 not in {t for t, _ in hits},
            "two worker threads, not the main one", hits)
    c.equal(r.status, 0, "threads: run passes")


def forks(m, c):
    m.start("-run", "rt_control", log=True)
    parent = m.pid
    m.follow("parent", detach=False)
    entered, execs, forked = [], [], []
    m.at_entry("rt_control_child", lambda m: entered.append(m.pid))
    m.catch("exec", lambda m: execs.append((m.pid, m.code_changes())))
    m.catch("fork", lambda m: forked.append(m.pid))
    r = m.finish()
    c.equal(r.status, 0, "forks: run passes")
    c.check(len(entered) == 1 and entered[0] != parent, "child's function hit in the child",
            entered)
    c.check(len(execs) == 1 and execs[0][0] not in (parent,) + tuple(entered),
            "exec caught in the second child", execs)
    c.equal([changes for _, changes in execs], [[]],
            "the exec'd program's code and its loader's as in their files")
    c.equal(forked, [parent, parent], "both forks caught in the parent")
    c.equal(sorted(r.exits.values()), [(0, None), (0, None), (3, None)],
            "every process's end: parent, exec'd child, forked child")


def session(m):
    c = Checks()
    watchpoints(m, c)
    threads(m, c)
    forks(m, c)
    c.done()


standin.scenario(session)
