"""test1_33 (control flow graphs): the mutator examines the flow graphs of
test1_33_func2 and test1_33_func3 and writes a flag; any nonzero flag
passes, 0 fails.  gdb has no flow-graph analysis: the stand-in checks the
shape the mutator relies on (func3's dense switch compiled to a range check
and an indirect jump through a table) and the functions' results."""
import program_analysis
import standin
from mutatee import Checks

# x, test1_33_func3(x): every case, and values outside the switch
RESULTS = [(0, 11), (1, 11), (2, -10), (3, 99), (4, 0), (5, 5), (6, 24), (7, 0),
           (8, 0xf6), (9, 0), (10, 0x1b), (11, 121), (12, -100), (13, 1729), (14, 0),
           (15, 15), (16, 65536), (17, 0), (18, 492), (19, 0), (20, 20), (-1, -1)]


def session(m):
    c = Checks()
    program_analysis.run_cases(m, "test1_33", [
        ("flag 1", {}, ["Passed test #33 (control flow graphs)"]),
        ("flag left at -1", {"flag": None}, ["Passed test #33 (control flow graphs)"]),
        ("flag 0", {"flag": 0}, ["Failed test #33 (control flow graphs)"]),
    ], c)
    jumps = [ops for _, mnem, ops in m.instructions("test1_33_func3")
             if mnem == "jmp" and ops.startswith("*")]
    c.equal(len(jumps), 1, "test1_33_func3 jumps through a table")
    m.cmd("delete")
    m.start("-run", "test1_33")
    c.equal([(x, m.call("test1_33_func3", x)) for x, _ in RESULTS], RESULTS,
            "test1_33_func3's results")
    seen = []
    for x in (1, 0, 2):
        m.call("test1_33_func2", x)
        seen.append(m.read("global33_2"))
    c.equal(seen, [1, 2, 2], "test1_33_func2 stores 1 for 1, else 2")
    c.done()


standin.scenario(session)
