"""test4_2: forks; both processes call test4_2_func2 and end with their own
identifier as the status.  The mutator follows both, and before each exit
calls test4_2_func3 in the child and test4_2_func4 in the parent.  Without
a debugger nothing buffered before the fork is written twice; a failed fork
ends the process with status 255."""
import lifecycle
import standin
import symbols
from mutatee import Checks, run

ROWS = [
    ("test4_2_mutatee", "int (void)", "T", None, None),
    ("test4_2_func2", "void (void)", "T", "v", None),
    ("test4_2_func3", "void (void)", "T", "v", None),
    ("test4_2_func4", "void (void)", "T", "v", None),
    ("test4_2_global1", "unsigned int", "D", None, 0xdeadbeef),
]


def followed(m, c):
    m.start("-verbose", "-run", "test4_2", log=True, resumelog=True)
    parent = m.pid
    m.follow("parent", detach=False)
    func2, at_exit = [], {}

    def before_exit(m):
        value = m.read("test4_2_global1")
        m.call("test4_2_func4" if m.pid == parent else "test4_2_func3")
        at_exit[m.pid] = (value, m.read("test4_2_global1"), m.arg(0))
    m.at_entry("test4_2_func2", lifecycle.once_per_process(lambda m: func2.append(m.pid)))
    m.at_call_site("test4_2_mutatee", "exit", lifecycle.once_per_process(before_exit))
    r = m.finish()
    m.cmd("delete")
    child = [p for p in at_exit if p != parent]
    c.check(len(child) == 1 and parent in at_exit, "both processes reach the exit", at_exit)
    if len(child) != 1:
        return
    child = child[0]
    c.equal(sorted(func2), sorted([parent, child]), "test4_2_func2 in both processes")
    c.equal(at_exit, {parent: (2000001, 2000003, parent), child: (2000001, 2000002, child)},
            "before each exit: func2's value, then the called function's; own pid as status")
    c.equal(r.exits, {parent: (parent & 0xff, None), child: (child & 0xff, None)},
            "exit statuses")
    c.equal(r.resume, ["test4_2"], "no result line")
    for pid, func in ((parent, "test4_2_func4"), (child, "test4_2_func3")):
        c.equal(r.stdout.count("pid %d in %s\n" % (pid, func)), 1, "%s's line" % func)


def session(m):
    c = Checks()
    symbols.check(m, c, ROWS)
    followed(m, c)

    r = run(m.program, ["-verbose", "-run", "test4_2"])
    out = r.stdout
    c.equal(out.count(" [C"), 1, "without a debugger: banner written once")
    c.equal(out.count("fork result: 0\n"), 1, "the child's fork result")
    c.equal(out.count("fork result: "), 2, "one fork result per process")
    c.equal(out.count(", test4_2_global1 = 2000001\n"), 2, "both at exit with 2000001")
    c.equal(out.count(" exiting...\n"), 2, "both exit lines")

    m.start("-run", "test4_2", log=True, resumelog=True)
    m.follow("parent", detach=False)
    called = []
    m.at_entry("test4_2_func2", lambda m: called.append(m.pid))
    lifecycle.fail_calls(m, "test4_2_mutatee", "fork", -1)
    r = m.finish()
    m.cmd("delete")
    c.equal((r.status, called, r.resume), (255, [], ["test4_2"]),
            "failed fork: status 255, test4_2_func2 not called")
    c.done()


standin.scenario(session)
