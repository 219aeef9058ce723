"""test1_18 (read/write a variable): the mutator writes 17 into
test1_18_globalVariable1 before test1_18_func1 reads it.  On failure the
entry writes a line with its source path and line 81 to standard error:
that line number must be the line of the statement, per build."""
import source_lines
import standin
import variable_access
from mutatee import Checks

FAILING = "../src/../src/vantrel/test1_18_mutatee[81]:  failing test1_18\n"
HEADER = "**Failed test #18 (read/write a variable in the mutatee)"

CASES = [
    ("variable written", {}, ["Passed test #18 (read/write a variable in the mutatee)"]),
    ("variable not written", {"value": None},
     [HEADER, "    test1_18_globalVariable1 still contains 42 (probably it was not written to)"]),
    ("wrong value written", {"value": 18},
     [HEADER, "    test1_18_globalVariable1 contained 18, not 17 as expected"]),
]


def session(m):
    c = Checks()
    variable_access.run_cases(m, "test1_18", CASES, c)
    m.cmd("delete")
    m.start("-run", "test1_18", log=True)
    r = m.finish()
    lines = source_lines.call_lines(m, "test1_18_mutatee", "fprintf")
    c.equal(lines, [81], "the failure report's statement is on line 81")
    c.check(r.stderr.endswith("\n" + FAILING) or r.stderr == FAILING,
            "failure line on standard error", r.stderr)
    c.done()


standin.scenario(session)
