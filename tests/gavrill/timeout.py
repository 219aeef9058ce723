"""A mutator that never writes its address: the mutatee, its workers
running, gives up after its 3000 polls of 10 ms with "Mutatee timeout\n"
and status 254."""
import sys

import mutatee
import peer


def silent(s):
    if s.wait_ready() != b"X":
        raise peer.PeerError("no ready byte")
    return {"tasks": s.tasks()}


def main(prog):
    c = mutatee.Checks()
    o = peer.run_alone(prog, "kr_breakpoint", silent, mt=2, timeout=60)
    c.equal(o.error, None, "peer failure")
    c.equal(o.data, {"tasks": 3}, "workers running while the mutatee waits")
    c.equal((o.status, o.sig), (254, None), "exit status")
    c.contains(o.stderr, "Mutatee timeout\n", "time-out line")
    c.check(29 <= o.elapsed <= 40, "gave up after about 30 s", "%.1f s" % o.elapsed)
    c.equal(o.resume, ["kr_breakpoint"], "resume log: the name line only")
    c.done()


if __name__ == "__main__":
    main(sys.argv[1])
