"""Where the routine's output goes.  Its banners are written to descriptor
1, which the test points at the "-log" file around the call; with
"-verbose" the callbacks' and the set-up's debug lines, printed through the
C library while descriptor 1 is the log, are flushed into the log before
it is pointed back, so none of them reaches standard output.  A callback
given no instruction name prints "(null)" in its place.  With "-log -"
the banners are on standard output, before the final status line, and
the verdict on standard error."""
import memory_access as ma
import standin
from mutatee import Checks

TEST = "test_mem_5"


def session(m):
    c = Checks()
    m.start("-verbose", "-run", TEST, log=True, resumelog=True)
    ma.require_no_3dnow(m)
    ma.instrument(m, TEST, name=False)
    r = m.finish()
    m.cmd("delete")
    log = (r.log or "").split("\n")
    c.equal(r.status, 0, "verbose: exit status")
    for line in ma.BANNERS + [ma.passed(TEST), "All tests passed.",
                              "result=0x3 loads=0 stores=0 prefetches=0 accesses=0",
                              "divarw = %s" % ma.hexaddr(m, "divarw"),
                              "&dlarge = %s" % ma.hexaddr(m, "dlarge"),
                              "accessCnt = 0    accessExp = 91",
                              "EA[5] ((null)):%s" % ma.hexaddr(m, "divarw")]:
        c.check(line in log, "verbose: %r in the log" % line, (r.log or "")[-3000:])
    c.equal(len([l for l in log if l.startswith("EA[")]), 91, "verbose: one line per record")
    c.check("EA[" not in r.stdout and "Testing" not in r.stdout and "divarw" not in r.stdout,
            "verbose: nothing of the routine on standard output", r.stdout[-2000:])

    m.start("-log", "-", "-run", TEST)
    ma.instrument(m, TEST)
    r = m.finish()
    c.equal(r.status, 0, "standard streams: exit status")
    c.equal(r.stdout.split("\n")[:-1], ma.BANNERS + ["All tests passed."],
            "standard streams: banners on stdout")
    c.equal(r.stderr.split("\n")[:-1], [ma.passed(TEST)], "standard streams: verdict on stderr")
    c.done()


standin.scenario(session)
