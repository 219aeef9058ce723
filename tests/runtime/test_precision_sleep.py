"""precisionSleep's bounds: 0 returns 1 at once, 999 sleeps about a second
and returns 1, anything longer or negative returns 0 without sleeping, also
where the request in nanoseconds would wrap to a valid time.  The mutatee
times each call and logs a line for each that does not hold."""
import sys

from mutatee import Checks, run

c = Checks()
r = run(sys.argv[1], ["-run", "rt_precision_sleep"])
c.equal(r.stderr, "", "every request gave its result in its time")
c.equal((r.status, r.resume), (0, ["rt_precision_sleep", "1"]), "passes")
c.done()
