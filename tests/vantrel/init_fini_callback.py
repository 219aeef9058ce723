"""init_fini_callback: the mutator calls entry_call when the program starts
and exit_call when it ends; exit_call writes the verdict file
"init_fini_log.<unique id>" in the working directory: "OK" after two of
each, "NO" when an exit_call comes while the entries are not two, and then
never "OK".  The program passes by itself; the file is the verdict.
It opens libtestA.so with lazy binding, and libtestA_m32.so when that
fails: stand-ins for the library, alone on the search path, tell these
apart."""
import os

import standin
import symbols
from mutatee import BIN, Checks, scratch_dir

SYMBOLS = [
    ("called_entry", "int", "B", None, 0),
    ("called_exit", "int", "B", None, 0),
    ("expected_entry", "int", "D", None, 2),
    ("expected_exit", "int", "D", None, 2),
    ("entry_call", "void (const char *)", "T", "PKc", None),
    ("exit_call", "void (const char *)", "T", "PKc", None),
    ("init_fini_callback_mutatee", "int (void)", "T", None, None),
]

FRAMES = [
    ("entry_call", [("msg", "const char *")], []),
    ("exit_call", [("msg", "const char *")], [("filename", "char [256]")]),
]

# (case, unique id or None, entry_calls, exit_calls, the file's bytes)
CASES = [
    ("two of each", 7, 2, 2, b"OK"),
    ("two of each, no unique id", None, 2, 2, b"OK"),
    ("one of each", 3, 1, 1, b"NO"),
    ("one entry, two exits: the NO stands", 4, 1, 2, b"NO"),
    ("three entries", 5, 3, 2, b"NO"),
    ("no exit call", 6, 2, 0, None),
]


def fixture(case):
    """A folder that holds one stand-in for the library."""
    return os.path.join(BIN, "loader_fixtures", case)


# (case, the only folder on the library search path, the names it closes):
# the first name first, lazy binding, the second name when the first fails.
LOADS = [
    ("both names", BIN, ["libtestA.so"]),
    ("neither name", None, []),
    ("a libtestA.so with an unresolvable function", fixture("testA_unresolved"),
     ["libtestA.so"]),
    ("only libtestA_m32.so", fixture("testA_m32_only"), ["libtestA_m32.so"]),
    ("only libtestA_m32.so, with an unresolvable function", fixture("testA_m32_unresolved"),
     ["libtestA_m32.so"]),
]


def run(m, uid, entries, exits, cwd=None, verbose=False):
    """A run with the callbacks (their messages "init <k>", "fini <k>");
    the handles it closed with dlclose, and its result.  The entry calls
    are made at main's first instruction, or with verbose once the command
    line has been read (so that they print)."""
    args = ("-uniqueid", str(uid)) if uid is not None else ()
    args += ("-verbose",) if verbose else ()
    m.cmd("delete")
    m.start(*(args + ("-run", "init_fini_callback")), cwd=cwd, log=True, resumelog=True)
    def initialise(m):
        for k in range(entries):
            m.call('entry_call("init %d")' % k)
    if verbose:
        m.at_entry("init_fini_callback_mutatee", initialise)
    else:
        initialise(m)
    closed = []
    m.at_entry("dlclose", lambda m: closed.append(m.arg(0)))

    def finalise(m):
        for k in range(exits):
            m.call('exit_call("fini %d")' % k)
    m.at_entry("exit", finalise)
    return closed, m.finish()


def verdict(r, uid):
    path = os.path.join(r.workdir, "init_fini_log.%d" % uid)
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        return f.read()


def session(m):
    c = Checks()
    symbols.check(m, c, SYMBOLS)
    symbols.check_frames(c, FRAMES)
    for what, uid, entries, exits, want in CASES:
        closed, r = run(m, uid, entries, exits)
        c.equal(verdict(r, uid or 0), want, "%s: verdict file" % what)
        c.equal(r.status, 0, "%s: the program passes by itself" % what)
        c.equal(r.resume, ["init_fini_callback", "1"], "%s: resume log" % what)
        c.check(len(closed) == 1 and closed[0] != 0, "%s: libtestA opened and closed" % what,
                closed)

    # A file an earlier run left under the same name is removed when the
    # run starts: its "OK" never stands for this run, whatever the calls.
    # A second name of the old file shows it was replaced, not rewritten
    # (the mode would keep an unprivileged process from writing it at all).
    for what, entries, exits, want in [
            ("one of each", 1, 1, b"NO"),
            ("no exit call", 2, 0, None),
            ("one exit call", 2, 1, None),
            ("no entry call", 0, 2, b"NO"),
    ]:
        what = "earlier OK, then " + what
        cwd = scratch_dir("stale-")
        stale = os.path.join(cwd, "init_fini_log.8")
        with open(stale, "wb") as f:
            f.write(b"OK")
        os.chmod(stale, 0o400)
        old = os.path.join(scratch_dir("old-"), "earlier")
        os.link(stale, old)
        _, r = run(m, 8, entries, exits, cwd=cwd)
        c.equal(verdict(r, 8), want, what + ": this run's verdict only")
        with open(old, "rb") as f:
            c.equal(f.read(), b"OK", what + ": the old file replaced, not rewritten")
        if want is not None:
            c.equal(os.stat(stale).st_mode & 0o777, 0o400,
                    what + ": verdict file read-only for its owner")

    # The debug lines.
    _, r = run(m, 9, 2, 2, verbose=True)
    for line in ("entry_call 1/2 (init 0)", "entry_call 2/2 (init 1)",
                 "exit_call 1/2 (fini 0)", "exit_call 2/2 (fini 1)"):
        c.contains(r.stdout, line + "\n", "debug line " + line)

    # Which library it opened, by the path in the handle that dlclose gets.
    for what, folder, names in LOADS:
        closed, r = run_on_search_path(m, folder)
        c.equal(closed, [os.path.join(folder, n) for n in names], "%s: library closed" % what)
        c.equal(r.status, 0, "%s: the program passes by itself" % what)
    c.done()


def run_on_search_path(m, folder):
    """A run whose library search path is `folder` alone (None: no search
    path); the paths of the libraries it closed, and its result."""
    m.cmd("delete")
    m.start("-run", "init_fini_callback", env={"LD_LIBRARY_PATH": folder}, log=True,
            resumelog=True)
    closed = []
    # A handle is the library's link_map, whose second word is its path.
    m.at_entry("dlclose", lambda m: closed.append(m.string("*(char **)%d" % (m.arg(0) + 4))))
    return closed, m.finish()


standin.scenario(session)
