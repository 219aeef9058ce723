"""test1_38 (basic block addresses): the mutator examines the blocks and
loops of test1_38_call1 and writes 1 into the flag; anything else fails
silently.  The stand-in finds the natural loops in the disassembly (an
outer loop holding two, the first of which holds the third) and runs the
function once: it ends, having called its seven counters as its loops
say."""
import program_analysis
import snippet_point_rows
import standin
from mutatee import Checks

# funCall38_1 and 7 once, 2, 4, 6 fifty times, 3 100*i times and 5 100-i
# times for each i below 50
CALLS = 2 + 3 * 50 + sum(100 * i + (100 - i) for i in range(50))


def session(m):
    c = Checks()
    program_analysis.run_cases(m, "test1_38", [
        ("flag 1", {}, ["Passed test #38 (basic block addresses)"]),
        ("flag not written", {"flag": None}, []),
        ("flag 2", {"flag": 2}, []),
    ], c)
    loops = snippet_point_rows.natural_loops(m.instructions("test1_38_call1"))
    c.equal(snippet_point_rows.loop_nesting(loops), [0, 1, 1, 2],
            "four loops: one outer, two in it, one in the first")
    m.cmd("delete")
    m.start("-run", "test1_38")
    m.call("test1_38_call1")
    c.equal(m.read("'test1_38_mutatee.c'::globalVariable38_1"), CALLS, "calls of the counters")
    c.done()


standin.scenario(session)
