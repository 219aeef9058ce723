"""The stand-in on the test-only solo mutatee: writes its verdict variable,
calls a function at entry of another, replaces a function."""
import standin
from mutatee import Checks


def session(m):
    c = Checks()

    # As left alone: the test passes.
    m.start("-run", "rt_solo", log=True, resumelog=True)
    r = m.finish()
    c.equal(r.status, 0, "untouched run passes")
    c.contains(r.log, "Passed rt_solo", "pass line")
    c.equal(r.resume, ["rt_solo", "1"], "resume log of a pass")

    # The mutator writes the verdict before the test runs.
    m.start("-run", "rt_solo", log=True)
    m.write("rt_solo_verdict", 0)
    r = m.finish()
    c.equal(r.status, 255, "written verdict fails the run")
    c.contains(r.log, "**Failed** rt_solo", "failure line")

    # A call inserted at entry sees the argument and runs before the body;
    # the file-static variable is reached by its file-qualified name.
    seen = []
    m.start("-run", "rt_solo", log=True)
    c.equal(m.read("'rt_solo.c'::rt_solo_static"), 7, "file-static read")
    m.at_entry("rt_solo_func", lambda m: seen.append((m.arg(0), m.call("rt_solo_func", 41))))
    exits = []
    m.at_exit("rt_solo_func", lambda m: exits.append(m.reg("eax")))
    r = m.finish()
    c.equal(seen, [(1, 48)], "entry callback: argument and inserted call's result")
    c.equal(exits, [8], "exit callback sees the return value (not the inserted call's)")
    c.equal(r.status, 0, "instrumented run still passes")

    # Replacing the function: the replacement runs (its pass line shows
    # twice) and the original body never reaches its ret.
    m.cmd("delete")
    m.start("-run", "rt_solo", log=True)
    sites, exits = [], []
    m.at_call_site("rt_solo_mutatee", "rt_solo_func", lambda m: sites.append(m.arg(0)))
    m.at_exit("rt_solo_func", lambda m: exits.append(m.reg("eax")))
    m.replace("rt_solo_func", "rt_solo_mutatee")
    r = m.finish()
    c.equal(sites, [1], "call-site callback sees the argument")
    c.equal(exits, [], "replaced body does not run")
    c.equal(r.log.count("Passed rt_solo"), 2, "replacement ran in its place")
    c.equal(r.status, 0, "replaced run passes")
    c.done()


standin.scenario(session)
