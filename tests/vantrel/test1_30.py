"""test1_30 (line information): the mutator runs test1_30_call1 and writes
the addresses and the line that the line information gives for it; they
must lie within the function and be its line.  The layout is the
interface: test1_30_call1 stands whole on one line (79), right after the
line of test1_30_globalVariable7, which holds its own line number.  A
failure report prints its own source line, proved here against the line
table of each build."""
import os

import program_analysis
import source_lines
import standin
from mutatee import Checks

# The reports print one fixed path in every build.
HEADER = "**Failed** test #30 (line information) in ../src/../src/vantrel/test1_30_mutatee[%d]"


def session(m):
    c = Checks()
    m.cmd("file " + m.program)
    start, end = source_lines.function_range(m, "test1_30_call1")
    line = source_lines.source_line(start)
    source = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(
        os.path.abspath(__file__)))), "src", "vantrel", "test1_30_mutatee.c")

    # The layout, from the debug information and the source.
    c.equal(line, 79, "test1_30_call1 is on line 79")
    c.equal([source_lines.source_line(a) for a, _, _ in m.instructions("test1_30_call1")],
            [line] * len(m.instructions("test1_30_call1")), "all its code is on that line")
    c.equal(m.read("test1_30_globalVariable7"), line - 1, "test1_30_globalVariable7")
    with open(source) as f:
        text = f.read().split("\n")[line - 1]
    c.check(text.startswith("void test1_30_call1(void) {") and text.endswith("}"),
            "the whole definition stands on the line", text)

    # The lines of the reports: the checks of 3, 4, 5 (two lines), 6 (two).
    reports = source_lines.call_lines(m, "test1_30_mutatee", "logerror")
    c.equal(len(reports), 7, "logerror calls of the entry")
    at3, at4, at5, _, at6, _, _ = reports + [0] * (7 - len(reports))

    def bump(n, by):
        return lambda v: v.update({n: v[n] + by})
    program_analysis.run_cases(m, "test1_30", [
        ("line information right", {}, ["Passed test #30 (line information)"]),
        ("variable 3 below the function", {"change": bump(3, -(end - start))},
         [HEADER % at3]),
        ("variable 4 above variable 9", {"change": bump(4, end - start)}, [HEADER % at4]),
        ("variable 5 above variable 9", {"change": bump(5, 1)},
         [HEADER % at5, "gv30_5 = %d, gv30_2 = %d, gv30_9 = %d" % (end, start, end - 1)]),
        ("the line of test1_30_globalVariable7", {"change": bump(6, -1)},
         [HEADER % at6,
          "gv30_6 = %d, gv30_1 = %d, should be equal and nonzero!" % (line - 1, line)]),
        # Each address checked against both bounds, and on each bound.
        ("variable 3 above variable 9", {"change": bump(3, end - start)}, [HEADER % at3]),
        ("variable 4 below the function", {"change": bump(4, -(end - start))}, [HEADER % at4]),
        ("variable 5 below the function", {"change": bump(5, -(end - start))},
         [HEADER % at5, "gv30_5 = %d, gv30_2 = %d, gv30_9 = %d" % (start - 1, start, end - 1)]),
        ("variables 3 and 5 swapped, 4 at the start",
         {"change": lambda v: v.update({3: end - 1, 4: start, 5: start})},
         ["Passed test #30 (line information)"]),
        ("variable 4 at the end", {"change": lambda v: v.update({4: end - 1})},
         ["Passed test #30 (line information)"]),
        ("no upper bound", {"change": lambda v: v.update({9: 0})}, [HEADER % at3]),
        # Two checks failing at once: the first of them in the order 3, 4,
        # 5, line, alone is reported.
        ("variables 4 and 5 above variable 9",
         {"change": lambda v: [bump(4, end - start)(v), bump(5, 1)(v)]}, [HEADER % at4]),
        ("variable 5 above variable 9 and the line wrong",
         {"change": lambda v: [bump(5, 1)(v), bump(6, -1)(v)]},
         [HEADER % at5, "gv30_5 = %d, gv30_2 = %d, gv30_9 = %d" % (end, start, end - 1)]),
        ("nothing reported", {"change": lambda v: v.clear()},
         ["Passed test #30 (line information)"]),
    ], c)
    c.done()


standin.scenario(session)
