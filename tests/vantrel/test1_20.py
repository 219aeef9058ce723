"""test1_20 (instrument arbitrary points): the mutator inserts calls of
test1_20_call1 at arbitrary instructions of test1_20_func2, among the
partial sums held in a register and on the floating-point stack; they must
leave that state intact."""

import os
import re

import standin
import snippet_point_rows
from mutatee import Checks

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

HEADER = "**Failed test #20 (instrument arbitrary points)"
PASS = "Passed test #20 (instrument arbitrary points)"
V2 = "'test1_20_mutatee.c'::globalVariable20_2"

CASES = [
    ("calls at every ninth instruction", {}, [PASS]),
    ("calls at every instruction of the sums", {"stride": 1}, [PASS]),
    # A trampoline that loses the integer or the floating-point partial sum.
    ("integer partial sum disturbed", {"clobber": "int"},
     [HEADER, "    int_val contained 288, not 287 as expected"]),
    ("floating-point partial sum disturbed", {"clobber": "float"},
     [HEADER, "    double_val contained 263.4, not 262.4 as expected"]),
    # Doubles compare within 1e-11 (strictly) of the product 41 x 4.3.
    ("double a little off", {"exit_writes": [(V2, "176.29999999999998 + 5e-12")]}, [PASS]),
    ("double off by more", {"exit_writes": [(V2, "176.29999999999998 + 2e-11")]},
     [HEADER, "    globalVariable20_2 contained 176.3, not 176.3 as expected"]),
    ("double off by more below", {"exit_writes": [(V2, "176.29999999999998 - 2e-11")]},
     [HEADER, "    globalVariable20_2 contained 176.3, not 176.3 as expected"]),
    ("integer variable wrong", {"exit_writes": [("'test1_20_mutatee.c'::globalVariable20_1", 124)]},
     [HEADER, "    globalVariable20_1 contained 124, not 123 as expected"]),
    # The loop reads its bound from test20_iter.
    ("one iteration fewer", {"entry_writes": [("'test1_20_mutatee.c'::test20_iter", 49)]},
     [HEADER, "    ret contained 1217917693, not 1088896211 as expected"]),
]



def session(m):
    c = Checks()
    snippet_point_rows.run_cases(m, "test1_20", CASES, c)
    # With -verbose the inserted call announces itself on standard error,
    # with its unit's source path and line 156.
    m.cmd("delete")
    m.start("-verbose", "-run", "test1_20", log=True)
    # func20_3, which only the mutator calls, returns its count as it was
    # before each call's increment.
    c.equal([m.call("func20_3") for _ in range(3)], [1, 2, 3], "func20_3's results, call by call")
    c.equal(m.read("func20_3::n"), 4, "func20_3's count after three calls")
    m.at_entry("test1_20_func2", lambda m: m.call("test1_20_call1"))
    r = m.finish()
    c.equal(re.findall(r"(?m)^.*\[\d+\]:  welcome to test1_20_call1$", r.stderr),
            ["%s/src/vantrel/test1_20_mutatee.c[156]:  welcome to test1_20_call1" % SOURCE],
            "debug line of the inserted call")
    c.done()


standin.scenario(session)
