"""sleep_ms interrupted by a signal every 100 ms sleeps only the remainder
each time: 900 ms take about 900 ms, and with "-verbose" each interruption
is a debug line."""
import re
import sys

from mutatee import Checks, run

c = Checks()
r = run(sys.argv[1], ["-run", "rt_sleep_ms", "-verbose"])
c.equal(r.status, 0, "status: the sleep took about what was asked")
lines = re.findall(r"^\.\./src/vantrel/test_thread\[\d+\]:  sleep interrupted$", r.stdout, re.M)
c.check(len(lines) >= 1, "interruptions shown", r.stdout)
c.check(not r.stderr, "no failure line", r.stderr)
c.done()
