"""test4_3: replaces itself by test4_3b of the same build, found by changing
the first "test4_3" of its program path and started with every "-run" value
changed to "test4_3b".  The mutator reads globalVariable3_1 before the exec
(3000001, unsigned) and after it (the companion's own int, 0xdeadbeef
again), instruments test4_3_func1 of the companion and calls its
test4_3_func2.  A path without the test's name is logged and not executed;
a failed exec is reported by perror.  Started by other paths, it runs under
memcheck, which must find nothing wrong in the rewrite, the companion found
or not (a path one byte short of its block can pass unseen without it)."""
import os

import lifecycle
import memcheck
import standin
from mutatee import Checks, run, scratch_dir

ROWS = [
    ("test4_3_mutatee", "int (void)", "T", None, None),
    ("test4_3_func1", "void (void)", "T", "v", None),
    ("globalVariable3_1", "unsigned int", "D", None, 0xdeadbeef),
]
COMPANION_ROWS = [
    ("test4_3b_mutatee", "int (void)", "T", None, None),
    ("test4_3_func1", "void (void)", "T", "v", None),
    ("test4_3_func2", "void (void)", "T", "v", None),
    ("globalVariable3_1", "int", "D", None, -559038737),
]


def followed(m, c, companion):
    m.start("-verbose", "-run", "test4_3", log=True, resumelog=True)
    pid = m.pid
    before = []
    m.at_call_site("test4_3_mutatee", "execvp",
                   lambda m: before.append(m.read("globalVariable3_1")))
    m.catch("exec")
    stop = m.cont()
    c.equal(stop.kind, "breakpoint", "the exec is caught")
    c.equal(before, [3000001], "globalVariable3_1 just before the exec")
    _, logpath, resumepath = m._run
    c.equal(lifecycle.cmdline(pid),
            [companion, "-log", logpath, "-resumelog", resumepath, "-verbose", "-run",
             "test4_3b"], "the companion's argument vector")
    m.cmd("delete")        # the old image's breakpoints mean nothing in the new one
    c.equal((m.pid, m.cmd("whatis globalVariable3_1").strip(), m.read("globalVariable3_1")),
            (pid, "type = int", -559038737), "same process, the companion's own global")
    entered = []
    m.at_entry("test4_3_func1", lambda m: entered.append(m.pid))
    after = []

    def call_func2(m):
        m.call("test4_3_func2")
        after.append(m.read("globalVariable3_1"))
    m.at_exit("test4_3b_mutatee", call_func2)
    r = m.finish()
    m.cmd("delete")
    c.equal((entered, after), ([pid], [3000002]), "companion instrumented and called")
    c.equal(r.status, 255, "the companion never passes")
    c.equal(r.resume, ["test4_3", "test4_3b", "0"], "resume log: both rows, one result")
    c.equal(r.stdout, 'Starting "%s"\nGoing into exec for %s...\nin test4_3_func1\n'
            "in test4_3_func2\n" % (companion, companion), "debug lines, none lost")


def link(top, folder, name, target):
    """A symbolic link top/folder/name to target; its path relative to top."""
    os.makedirs(os.path.join(top, folder), exist_ok=True)
    os.symlink(target, os.path.join(top, folder, name))
    return os.path.join(folder, name)


def session(m):
    c = Checks()
    build = lifecycle.build_of(m.program)
    real = m.program
    companion = lifecycle.check_with_companion(m, c, ROWS, "test4_3b", COMPANION_ROWS)
    followed(m, c, companion)

    # Started by other paths, without a debugger, in a folder whose own path
    # may hold the test's name: (what, argv[0] relative to it, the program
    # that path is, extra environment, resume log, end of the log, end of stderr).
    top = scratch_dir("paths-")
    twice = link(top, "test4_3_d", "test4_3" + build, real)
    link(top, "test4_3b_d", "test4_3" + build, companion)
    lonely = link(top, "alone", "test4_3" + build, real)
    renamed = link(top, ".", "prog" + build, real)
    cases = [
        ("bare name found through PATH", "test4_3" + build, real,
         {"PATH": os.path.dirname(real) + ":" + os.environ.get("PATH", "")},
         ["test4_3", "test4_3b", "0"], None, ""),
        ("name twice: the first one changed", twice, twice, None,
         ["test4_3", "test4_3b", "0"], None, ""),
        ("path without the name", renamed, renamed, None, ["test4_3", "0"],
         "test4_3: program path %s does not contain test4_3\n" % renamed, ""),
        ("companion missing", lonely, lonely, None, ["test4_3", "0"], None,
         "execvp: No such file or directory\n"),
    ]
    for what, argv0, prog, env, resume, log, err in cases:
        lifecycle.fresh_logs(top)
        environ = dict(os.environ, **(env or {}))
        r = run(os.path.join(top, prog), ["-verbose", "-run", "test4_3", "-run",
                                          "test4_3,test4_3"],
                argv0=argv0, cwd=top, env=environ, log=True, resumelog=True,
                wrapper=memcheck.command())
        memcheck.check(c, top, what)
        c.equal(r.resume, resume, what + ": resume log")
        if log is not None:
            c.check((r.log or "").endswith(log), what + ": log", r.log)
        c.check(r.stderr.endswith(err), what + ": standard error", r.stderr)
        if resume[1:2] == ["test4_3b"]:
            new = argv0.replace("test4_3", "test4_3b", 1)
            c.contains(r.stdout, 'Starting "%s"\n' % new, what + ": the path executed")
            # Both "-run" values were changed, or the companion reports one.
            c.check("not a valid test" not in r.stderr, what + ": every -run value changed",
                    r.stderr)
    c.done()


standin.scenario(session)
