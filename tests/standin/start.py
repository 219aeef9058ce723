"""Starting a mutatee under the stand-in or outside it for attaching: the
chosen argv[0], working directory and environment reach the program either
way.  The loader and the C library come without separate debug
information on every host (a step never goes into their sources)."""
import os

import standin
from mutatee import Checks, scratch_dir


def under_gdb(m, *args, **kw):
    m.start(*args, **kw)


def outside_then_attach(m, *args, **kw):
    m.attach(m.spawn(*args, **kw).pid)


def session(m):
    c = Checks()
    for how in (under_gdb, outside_then_attach):
        what = how.__name__
        cwd = scratch_dir()
        # The handshake (its byte on standard output) holds the program
        # until the stand-in has attached and set isAttached.
        how(m, "-attach", "1", "-run", "nosuch", "-run", "rt_solo", argv0="rt_solo_renamed",
            cwd=cwd, env={"STANDIN_PROBE": "1"})
        m.write("isAttached", 1)
        libs = [line for line in m.cmd("info sharedlibrary").splitlines() if "/lib" in line]
        static = m.program.endswith("_static")
        c.check(bool(libs) != static and all("(*)" in line for line in libs),
                what + ": the shared libraries (the loader's, the C library's; none when "
                "static) without separate debug information", libs)
        with open("/proc/%d/environ" % m.pid) as f:
            environ = f.read().split("\0")
        c.check("STANDIN_PROBE=1" in environ, what + ": variable added to the environment")
        c.check(not [v for v in environ if v.startswith(("LINES=", "COLUMNS=", "STANDIN_V"))],
                what + ": no variables of gdb's or the stand-in's own", environ)
        r = m.finish()
        c.contains(r.stderr, "nosuch is not a valid test for this mutatee: rt_solo_renamed, "
                   "max_tests = 1\n", what + ": argv[0] as given")
        c.equal(r.status, 0, what + ": status")
        c.check(os.path.exists(os.path.join(cwd, "mutatee_resumelog")),
                what + ": resume log in the chosen directory")
        c.equal(r.resume, ["rt_solo", "1"], what + ": resume log")
    c.done()


standin.scenario(session)
