"""test1_34 (loop information): the mutator finds the loops of
test1_34_func2; the row always passes.  The stand-in finds the natural
loops in the disassembly (an outer loop holding two, the first of which
holds the third) and runs the function with -verbose to count its
iterations."""
import program_analysis
import snippet_point_rows
import standin
from mutatee import Checks


def session(m):
    c = Checks()
    program_analysis.run_cases(m, "test1_34", [
        ("nothing to do", {}, ["Passed test #34 (loop information)"]),
    ], c)
    loops = snippet_point_rows.natural_loops(m.instructions("test1_34_func2"))
    c.equal(snippet_point_rows.loop_nesting(loops), [0, 1, 1, 2],
            "four loops: one outer, two in it, one in the first")
    m.cmd("delete")
    m.start("-verbose", "-run", "test1_34")
    m.at_entry("test1_34_mutatee")      # the options are read by now
    m.cont()
    m.call("test1_34_func2")
    m.call("(int)fflush(0)")
    out = m.result().stdout.splitlines()
    c.equal([sum(1 for x in out if x.startswith(v + " = ")) for v in "ijk"], [10, 110, 1000],
            "debug lines of the three counters")
    c.done()


standin.scenario(session)
