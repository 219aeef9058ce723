"""test4_4: forks; the parent calls test4_4_func2 and ends with its own
identifier as the status, the child replaces itself by test4_4b of the same
build (path and "-run" value rewritten), which calls its own test4_4_func2
and ends the same way.  The mutator follows both processes through the fork
and the exec, calls test4_4_func3 in the parent and test4_4_func4 in the
companion.  A failed fork leaves the parent's part alone; a child whose path
lacks the test's name, or whose companion is missing, logs it, does not
exec, and fails.  Under memcheck the child's rewrite of its path must show
nothing wrong, the companion found or not."""
import os

import lifecycle
import memcheck
import standin
from mutatee import Checks, run, scratch_dir

ROWS = [
    ("test4_4_mutatee", "int (void)", "T", None, None),
    ("test4_4_func2", "void (void)", "T", "v", None),
    ("test4_4_func3", "void (void)", "T", "v", None),
    ("test4_4_global1", "unsigned int", "D", None, 0xdeadbeef),
]
COMPANION_ROWS = [
    ("test4_4b_mutatee", "int (void)", "T", None, None),
    ("test4_4_func2", "void (void)", "T", "v", None),
    ("test4_4_func4", "void (void)", "T", "v", None),
    ("test4_4_global1", "int", "B", None, 0),
]


def followed(m, c, companion, argv0=None, cwd=None, fork_fails=False):
    """One run followed through the fork and the exec: (parent pid, the
    child's pid or None, test4_4_global1 after the call at each
    test4_4_func2, (pid, argv, type, value, code changes) at each exec,
    Result)."""
    m.start("-verbose", "-run", "test4_4", argv0=argv0, cwd=cwd, log=True, resumelog=True)
    parent = m.pid
    m.follow("parent", detach=False)
    execs, calls = [], {}

    def at_func2(m):
        m.call("test4_4_func3" if m.pid == parent else "test4_4_func4")
        calls[m.pid] = m.read("test4_4_global1")
    at_func2 = lifecycle.once_per_process(at_func2)

    def at_exec(m):
        execs.append((m.pid, lifecycle.cmdline(m.pid), m.cmd("whatis test4_4_global1").strip(),
                      m.read("test4_4_global1"), m.code_changes()))
        # A breakpoint belongs to its program: the companion's own, by name.
        m.at("test4_4_func2", at_func2)
    m.catch("exec", at_exec)
    m.at("test4_4_func2", at_func2)
    if fork_fails:
        lifecycle.fail_calls(m, "test4_4_mutatee", "fork", -1)
    r = m.finish()
    m.cmd("delete")
    children = [p for p in r.exits if p != parent]
    return parent, (children[0] if len(children) == 1 else None), calls, execs, r


def session(m):
    c = Checks()
    build = lifecycle.build_of(m.program)
    real = m.program
    companion = lifecycle.check_with_companion(m, c, ROWS, "test4_4b", COMPANION_ROWS)

    parent, child, calls, execs, r = followed(m, c, companion)
    _, logpath, resumepath = m._run
    c.check(child is not None, "a child", r.exits)
    c.equal(execs, [(child, [companion, "-log", logpath, "-resumelog", resumepath, "-verbose",
                             "-run", "test4_4b"], "type = int", 0, [])],
            "the child execs the companion with the rewritten vector, "
            "its code and its loader's as in their files")
    c.equal(calls, {parent: 4000002, child: 4000003},
            "test4_4_func3 called in the parent, test4_4_func4 in the companion")
    c.equal(r.exits, {parent: (parent & 0xff, None), child: ((child or 0) & 0xff, None)},
            "both end with their own identifier as the status")
    c.equal(r.resume, ["test4_4", "test4_4b"], "resume log: both rows, no result line")
    for line in ("in test4_4_func2\n", "in test4_4_func3\n", 'Starting "%s"\n' % companion,
                 "in test4b func4_1\n", "in test4b test4_4_func2\n", "in test4b test4_4_func4\n"):
        c.equal(r.stdout.count(line), 1, "debug line %r once" % line)

    parent, child, calls, execs, r = followed(m, c, companion, fork_fails=True)
    c.equal((child, calls, execs, r.exits), (None, {parent: 4000002}, [],
                                             {parent: (parent & 0xff, None)}),
            "failed fork: only the parent's part")

    # The child started by a path without the name, or whose companion is
    # missing (a folder whose own path may hold the name: relative argv[0]).
    top = scratch_dir("paths-")
    os.symlink(real, os.path.join(top, "prog" + build))
    os.mkdir(os.path.join(top, "alone"))
    os.symlink(real, os.path.join(top, "alone", "test4_4" + build))
    for what, argv0, line in (
            ("path without the name", "./prog" + build,
             "test4_4: program path ./prog%s does not contain test4_4\n" % build),
            ("companion missing", "alone/test4_4" + build, "execvp: No such file or directory\n")):
        lifecycle.fresh_logs(top)
        parent, child, calls, execs, r = followed(m, c, companion, argv0=argv0, cwd=top)
        c.equal((execs, r.exits.get(child)), ([], (255, None)),
                what + ": the child does not exec and fails")
        c.equal(r.resume, ["test4_4", "0"], what + ": resume log")
        c.contains((r.log or "") + r.stderr, line, what + ": reported")

    # Without a debugger, under memcheck, which must find nothing wrong in
    # the child's path rewrite (one byte short of its block, the path can
    # pass unseen without it): the companion found, and not.
    for what, argv0, resume in (("under memcheck", real, ["test4_4", "test4_4b"]),
                                ("under memcheck, companion missing", "alone/test4_4" + build,
                                 ["test4_4", "0"])):
        lifecycle.fresh_logs(top)
        r = run(real, ["-run", "test4_4"], argv0=argv0, cwd=top, resumelog=True,
                wrapper=memcheck.command())
        memcheck.check(c, top, what, processes=2)
        c.equal(r.resume, resume, what + ": resume log")
    c.done()


standin.scenario(session)
