"""test1_20 (instrument arbitrary points): the mutator inserts calls of
test1_20_call1 at arbitrary instructions of test1_20_func2, among the
partial sums held in a register and on the floating-point stack; they must
leave that state intact."""

import standin
import vantrel2

HEADER = "**Failed test #20 (instrument arbitrary points)"

CASES = [
    ("calls at every ninth instruction", {}, ["Passed test #20 (instrument arbitrary points)"]),
    ("calls at every instruction of the sums", {"stride": 1}, ["Passed test #20 (instrument arbitrary points)"]),
    # A trampoline that loses the integer or the floating-point partial sum.
    ("integer partial sum disturbed", {"clobber": "int"},
     [HEADER, "    int_val contained 288, not 287 as expected"]),
    ("floating-point partial sum disturbed", {"clobber": "float"},
     [HEADER, "    double_val contained 263.4, not 262.4 as expected"]),
]

standin.scenario(lambda m: vantrel2.run_cases(m, "test1_20", CASES))
