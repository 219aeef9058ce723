"""test2_14: never reports a pass; the verdict is the mutator's.  What the
mutator can look for is checked: the entry function with its two
placeholder locals, run to its return (the unit's dummy3__ then holds 3),
returning -1, and the run ending as not passed without a line of its own."""
import standin
import symbols
from mutatee import Checks

ROWS = [("test2_14_mutatee", "int (void)", "T", None, None)]
FRAMES = [("test2_14_mutatee", [], [("dummy1__", "int"), ("dummy2__", "int")])]


def session(m):
    c = Checks()
    symbols.check(m, c, ROWS)
    symbols.check_frames(c, FRAMES)
    m.start("-run", "test2_14", log=True, resumelog=True)
    seen = []
    m.at_exit("test2_14_mutatee", lambda m: seen.append((m.read("dummy3__"), m.reg("eax"))))
    r = m.finish()
    c.equal(seen, [(3, 0xffffffff)], "at the return: dummy3__ 3, result -1")
    c.equal(r.status, 255, "status")
    c.equal(r.resume, ["test2_14", "0"], "resume log")
    c.equal(r.log, "", "nothing logged")
    c.done()


standin.scenario(session)
