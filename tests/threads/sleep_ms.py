"""sleep_ms interrupted by a signal every 100 ms sleeps only the remainder
each time: 900 ms take about 900 ms, and with "-verbose" each interruption
is a debug line.  Its bounds: a request must be below 1000 ms (999 sleeps
about a second, 1000 ends the process by the failed assertion), and a
request that nanosleep refuses (negative) sleeps one whole second."""
import re
import signal
import sys

from mutatee import Checks, run

c = Checks()
r = run(sys.argv[1], ["-run", "rt_sleep_ms", "-verbose"])
c.equal(r.status, 0, "status: the sleep took about what was asked")
lines = re.findall(r"^\.\./src/vantrel/test_thread\[\d+\]:  sleep interrupted$", r.stdout, re.M)
c.check(len(lines) >= 1, "interruptions shown", r.stdout)
c.check(not r.stderr, "no failure line", r.stderr)

# (request in ms, seconds it may take: at least, below; or None: the
# process ends by SIGABRT at the assertion)
BOUNDS = [
    (999, (0.999, 2.0)),
    (1000, None),
    (-1, (1.0, 2.0)),
]
for ms, took in BOUNDS:
    what = "sleep_ms(%d)" % ms
    r = run(sys.argv[1], ["-uniqueid", str(ms), "-run", "rt_sleep_ms"])
    if took is None:
        c.equal((r.status, r.sig), (None, signal.SIGABRT), what + ": ends by SIGABRT")
        c.contains(r.stderr, "Assertion `ms < 1000' failed", what + ": the assertion")
        c.equal(r.resume, ["rt_sleep_ms"], what + ": no result line")
        continue
    c.equal((r.status, r.stderr), (0, ""), what + ": returns")
    m = re.match(r"sleep_ms\(%d\): (\d+\.\d+) s\n" % ms, r.stdout)
    c.check(m is not None and took[0] <= float(m.group(1)) < took[1],
            what + ": takes %.3f to %.3f s" % took, r.stdout)
c.done()
