"""test2_6: loads the real 32-bit X client library, stops itself, and passes
once continued, by the mutator or without a debugger by anyone's SIGCONT.  A
library that does not load is logged with the fixed source path and line,
and the test still passes after the stop.  Stand-ins for the library on the
search path show how it is opened: with immediate binding (one with an
unresolvable function is refused) and with global visibility (a lookup in
the global scope finds its function)."""
import os
import signal

import standin
import symbols
from mutatee import BIN, Checks, scratch_dir

LOADER_LINE = "../src/../src/vantrel/test2_6_mutatee[85]: %s\n"
PASS = "All tests passed.\n"
# dlsym(RTLD_DEFAULT, name): a lookup in the global scope, the one that
# objects loaded later bind against.
GLOBAL_LOOKUP = '((void *(*)(void *, const char *)) dlsym)((void *) 0, "%s")'

ROWS = [
    ("test2_6_mutatee", "int (void)", "T", None, None),
    ("func1", "void (void)", "T", "v", None),
    ("stop_process", "void (void)", "T", "v", None),
]
FRAMES = [("func1", [], [("ref", "void *")])]


def unloadable_library():
    """A folder whose libX11.so the loader refuses, for the library path."""
    folder = scratch_dir("nox11-")
    open(os.path.join(folder, "libX11.so"), "w").close()
    return folder


def session(m):
    c = Checks()
    symbols.check(m, c, ROWS)
    symbols.check_frames(c, FRAMES)

    m.start("-run", "test2_6", log=True, resumelog=True)
    stop = m.cont()
    c.equal(stop.signal, "SIGSTOP", "the process stops itself")
    c.contains(m.cmd("bt"), "stop_process", "stopped in stop_process")
    c.contains(m.cmd("info sharedlibrary"), "libX11.so", "the X client library is loaded")
    c.equal(m.read("passedTest[0]"), 0, "no pass before being continued")
    r = m.finish()
    c.equal((r.status, r.stops), (0, 0), "continued by the mutator: passes, no second stop")
    c.equal(r.log, "All tests passed.\n", "nothing logged but the pass")
    c.equal(r.resume, ["test2_6", "1"], "resume log")

    folder = unloadable_library()
    paths = os.environ.get("LD_LIBRARY_PATH")
    proc = m.spawn("-run", "test2_6", log=True, resumelog=True,
                   env={"LD_LIBRARY_PATH": folder + (":" + paths if paths else "")})
    c.check(m.wait_stopped(proc.pid, timeout=20), "without the library: stops itself")
    os.kill(proc.pid, signal.SIGCONT)
    r = m.finish()
    c.equal(r.status, 0, "without the library, continued by SIGCONT: passes")
    c.equal(r.log, "../src/../src/vantrel/test2_6_mutatee[85]: %s/libX11.so: file too short\n"
            "All tests passed.\n" % folder, "the loader's error, then the pass")

    # Immediate binding: a libX11.so whose function calls one that no
    # object defines loads under lazy binding only.
    folder = fixture(m, "x11_unresolved")
    c.equal(m.cont().signal, "SIGSTOP", "unresolvable function: stops itself")
    c.check("libX11.so" not in m.cmd("info sharedlibrary"),
            "unresolvable function: the library is refused (immediate binding)")
    r = m.finish()
    c.equal(r.log, LOADER_LINE % ("%s/libX11.so: undefined symbol: loader_fixture_missing" % folder)
            + PASS, "unresolvable function: the loader's error, then the pass")

    # Global visibility: once the library is open, its function is found in
    # the global scope.
    fixture(m, "x11_plain")
    c.equal(m.cont().signal, "SIGSTOP", "global visibility: stops itself")
    c.equal(m.call(GLOBAL_LOOKUP % "loader_fixture_probe"), m.addr("loader_fixture_probe"),
            "global visibility: the library's function is found in the global scope")
    r = m.finish()
    c.equal((r.status, r.log), (0, PASS), "global visibility: passes, logs nothing else")
    c.done()


def fixture(m, case):
    """Start a run whose library search path is only the stand-in folder
    `case`; its path."""
    folder = os.path.join(BIN, "loader_fixtures", case)
    m.start("-run", "test2_6", log=True, resumelog=True, env={"LD_LIBRARY_PATH": folder})
    return folder


standin.scenario(session)
