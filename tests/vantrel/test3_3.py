"""test3_3: writes test3_3_ret, as it is when the test runs, into
"test3.out.<pid>" in the working directory: the value the mutator stored,
else -559038737.  The mutator also calls test3_3_call1, which says so with
"-verbose".  A result file that cannot be created is logged and fails the
test without a crash."""
import os

import standin
import symbols
from mutatee import Checks

ROWS = [
    ("test3_3_mutatee", "int (void)", "T", None, None),
    ("test3_3_call1", "void (int, int)", "T", "ii", None),
    ("test3_3_ret", "volatile int", "D", None, -559038737),
    ("dummy", "volatile int", "D", None, 1),
]
FRAMES = [
    ("test3_3_call1", [("arg1", "int"), ("arg2", "int")], []),
    ("test3_3_mutatee", [], [("fp", "FILE *"), ("filename", "char [80]")]),
]


def stored(m):
    m.write("test3_3_ret", 7)
    m.call("test3_3_call1", 4, 5)


def blocked(m):
    # A folder of the file's name: not even root can open it for writing.
    os.mkdir(os.path.join(m.result().workdir, "test3.out.%d" % m.pid))


# what, done at the entry of test3_3_mutatee, file text, log, stdout
CASES = [
    ("the mutator stores 7", stored, "7\n", "",
     "test3_3_call1() called with arg1=4,arg2=5\n"),
    ("nothing stored", lambda m: None, "-559038737\n", "", ""),
    ("the file cannot be created", blocked, None, "test3_3: cannot create test3.out.%d\n", ""),
]


def session(m):
    c = Checks()
    symbols.check(m, c, ROWS)
    symbols.check_frames(c, FRAMES)
    for what, action, text, log, out in CASES:
        m.start("-verbose", "-run", "test3_3", log=True, resumelog=True)
        pid = m.pid
        m.at_entry("test3_3_mutatee", action)
        r = m.finish()
        m.cmd("delete")
        name = "test3.out.%d" % pid
        if text is not None:
            c.equal(r.file(name), text, what + ": " + name)
        c.equal((r.status, r.sig), (255, None), what + ": ends as not passed")
        c.equal(r.resume, ["test3_3", "0"], what + ": resume log")
        c.equal((r.log or "").split("\n", 1)[1], log.replace("%d", str(pid)), what + ": log")
        c.equal(r.stdout, out, what + ": standard output")
    c.done()


standin.scenario(session)
