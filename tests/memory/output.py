"""Where the routine's output goes.  Its banners are written to descriptor
1, which the test points at the "-log" file around the call; with
"-verbose" the callbacks' and the set-up's debug lines, printed through the
C library while descriptor 1 is the log, are flushed into the log before
it is pointed back, so none of them reaches standard output.  A callback
given no instruction name prints "(null)" in its place.  With "-log -"
the banners are on standard output, after what was printed there before
the test and before the final status line, and the verdict on standard
error.  A redirection that fails, either way, is logged and the test goes
on."""
import memory_instrumentation as instrumentation
import memory_log_lines as texts
import memory_program_values as program
import memory_scenarios as scenarios
import standin
from mutatee import Checks

TEST = "test_mem_5"


def session(m):
    c = Checks()
    m.start("-verbose", "-run", TEST, log=True, resumelog=True)
    scenarios.require_no_3dnow(m)
    instrumentation.instrument(m, TEST, name=False)
    r = m.finish()
    m.cmd("delete")
    log = (r.log or "").split("\n")
    c.equal(r.status, 0, "verbose: exit status")
    for line in texts.BANNERS + [texts.passed(TEST), "All tests passed.",
                                 "result=0x3 loads=0 stores=0 prefetches=0 accesses=0",
                                 "divarw = %s" % program.hexaddr(m, "divarw"),
                                 "&dlarge = %s" % program.hexaddr(m, "dlarge"),
                                 "accessCnt = 0    accessExp = 91",
                                 "EA[5] ((null)):%s" % program.hexaddr(m, "divarw")]:
        c.check(line in log, "verbose: %r in the log" % line, (r.log or "")[-3000:])
    c.equal(len([l for l in log if l.startswith("EA[")]), 91, "verbose: one line per record")
    c.check("EA[" not in r.stdout and "Testing" not in r.stdout and "divarw" not in r.stdout,
            "verbose: nothing of the routine on standard output", r.stdout[-2000:])

    m.start("-log", "-", "-run", TEST)
    instrumentation.instrument(m, TEST)
    r = m.finish()
    m.cmd("delete")
    c.equal(r.status, 0, "standard streams: exit status")
    c.equal(r.stdout.split("\n")[:-1], texts.BANNERS + ["All tests passed."],
            "standard streams: banners on stdout")
    c.equal(r.stderr.split("\n")[:-1], [texts.passed(TEST)], "standard streams: verdict on stderr")

    # What the C library holds for standard output when the test starts
    # (here the runtime's "-verbose" start line) is out before the banners.
    m.start("-verbose", "-log", "-", "-run", TEST)
    r = m.finish()
    lines = r.stdout.split("\n")
    c.check(lines[0].startswith("Mutatee "), "verbose standard streams: the start line first",
            r.stdout[:500])
    c.equal(lines[1:4], texts.BANNERS, "verbose standard streams: the banners after it")

    # The runtime reports the redirection failed, both ways (its results
    # faked, the descriptor still moved): each is logged and the test goes
    # on to its verdict.
    m.start("-run", TEST, log=True, resumelog=True)
    instrumentation.instrument(m, TEST)
    m.at_exit("setupFortranOutput", lambda m: m.set_reg("eax", -3))
    m.at_exit("cleanupFortranOutput", lambda m: m.set_reg("eax", -2))
    r = m.finish()
    m.cmd("delete")
    c.equal(r.status, 0, "failed redirection: exit status")
    c.equal((r.log or "").split("\n")[:-1],
            ["Error redirecting assembly component output to log file"] + texts.BANNERS
            + [texts.passed(TEST), "Error restoring output to stdout", "All tests passed."],
            "failed redirection: log")
    c.equal(r.resume, [TEST, "1"], "failed redirection: resume log")
    c.done()


standin.scenario(session)
