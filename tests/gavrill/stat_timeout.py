"""kr_stat with a mutator that takes the first sync record and then never
releases the cycle: after about 60 s of waiting every thread logs
"Timeout waiting for stackwalk\n"; the workers' results fail the finish
and the test fails, with no further record sent."""
import sys

import exchanges
import mutatee
import peer


def silent(s):
    s.connect()
    s.recv("send_addr")
    s.recv("syncloc")
    try:
        s.recv("syncloc")
    except peer.PeerError as e:
        return {"after": str(e)}
    return {"after": "a second sync record"}


def main(prog):
    c = mutatee.Checks()
    o = peer.run_alone(exchanges.sibling(prog, "kr_stat"), "kr_stat", silent, mt=2, timeout=100)
    c.equal(o.error, None, "peer failure")
    peer.expect_fail(c, o, "kr_stat", ["Timeout waiting for stackwalk\n",
                                       "Thread returned unexpected return code -1\n",
                                       "Finalization failed\n"], "never released")
    c.equal(o.stderr.count("Timeout waiting for stackwalk\n"), 3, "every thread timed out")
    c.check(o.data and o.data["after"] != "a second sync record",
            "nothing sent after the first record", o.data)
    c.check(55 <= o.elapsed <= 90, "gave up after about 60 s", "%.1f s" % o.elapsed)
    c.done()


if __name__ == "__main__":
    main(sys.argv[1])
