"""The stand-in on the test-only solo mutatee: writes its verdict variable,
calls a function at entry of another, replaces or removes a function or
one of its calls."""
import standin
from mutatee import Checks


VERDICT_WRITERS = [
    ("set var", lambda m: m.write("rt_solo_verdict", 0)),
    ("memory", lambda m: m.poke(m.addr("rt_solo_verdict"), bytes(4))),
]

# (what, how the stand-in takes the function out, pass lines in the log)
BODY_NOT_RUN = [
    ("replaced", lambda m: m.replace("rt_solo_func", "rt_solo_mutatee"), 2),
    ("skipped", lambda m: m.skip("rt_solo_func"), 1),
    ("call removed", lambda m: m.replace_call("rt_solo_mutatee", "rt_solo_func"), 1),
    ("call replaced",
     lambda m: m.replace_call("rt_solo_mutatee", "rt_solo_func", "rt_solo_mutatee"), 2),
]


def session(m):
    c = Checks()

    # As left alone: the test passes.
    m.start("-run", "rt_solo", log=True, resumelog=True)
    r = m.finish()
    c.equal(r.status, 0, "untouched run passes")
    c.contains(r.log, "Passed rt_solo", "pass line")
    c.equal(r.resume, ["rt_solo", "1"], "resume log of a pass")

    # The mutator writes the verdict before the test runs, by name or
    # straight into memory.
    for what, clear in VERDICT_WRITERS:
        m.start("-run", "rt_solo", log=True)
        clear(m)
        c.equal(m.read("rt_solo_verdict"), 0, what + ": written")
        r = m.finish()
        c.equal(r.status, 255, what + ": written verdict fails the run")
        c.contains(r.log, "**Failed** rt_solo", what + ": failure line")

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

    # Replacing or removing the function or its call: the original body
    # never reaches its ret; a replacement's pass line shows a second time.
    for what, install, passes in BODY_NOT_RUN:
        m.cmd("delete")
        m.start("-run", "rt_solo", log=True)
        sites, exits = [], []
        m.at_call_site("rt_solo_mutatee", "rt_solo_func", lambda m: sites.append(m.arg(0)))
        m.at_exit("rt_solo_func", lambda m: exits.append(m.reg("eax")))
        install(m)
        r = m.finish()
        c.equal(sites, [1], what + ": call-site callback sees the argument")
        c.equal(exits, [], what + ": original body does not run")
        c.equal(r.log.count("Passed rt_solo"), passes, what + ": pass lines")
        c.equal(r.status, 0, what + ": run passes")
    c.done()


standin.scenario(session)
