"""test2_9: its unit is compiled into the group but the table has no row for
it, so "-run test2_9" is reported and skipped and "-runall" never runs it;
the entry function is still there, and when the mutator calls it itself it
logs its line."""
import standin
from mutatee import Checks, run


def session(m):
    c = Checks()
    r = run(m.program, ["-run", "test2_9"], log=True)
    c.equal(r.status, 0, "-run test2_9: nothing selected, so the run passes")
    c.contains(r.stderr, "test2_9 is not a valid test for this mutatee", "-run test2_9: reported")
    c.equal(r.resume, None, "-run test2_9: nothing in the resume log")
    r = run(m.program, ["-runall"], log=True, resumelog=True)
    c.check(r.resume and "test2_9" not in r.resume and "test2_5" in r.resume,
            "-runall: every row but no test2_9", r.resume)

    m.start("-runall", log=True)
    m.at_entry("test2_5_mutatee", lambda m: True)
    m.cont()
    c.equal(m.read("test2_9_passed"), 0, "test2_9_passed is there, 0")
    c.equal(m.call("test2_9_mutatee"), 0, "the entry function called by the mutator returns 0")
    m.cmd("delete")
    r = m.finish()
    c.contains(r.log, "Passed test2_9 (dump core but do not terminate)\n", "its line is logged")
    c.done()


standin.scenario(session)
