"""The replacement, variable-access and analysis rows run without a
mutator: nothing replaces, writes or examines anything, so the rows that
check the mutator's work log their mismatches (a scalar mismatch under a
header of its own, the array mismatches of test1_24 under one), the flag
rows fail silently, and test1_21, test1_30, test1_33 and test1_34 pass.
The whole log is compared, so a missing, extra or misspelt line shows."""
import sys

import relocation_call_sites
import replace_access_analysis_rows as rows
from mutatee import Checks, run

PROG = sys.argv[1]


def scalars(test, desc, mismatches):
    lines = []
    for name, got, want in mismatches:
        lines += ["**Failed** test %s (%s)" % (test, desc), "  %s = %d, not %d" % (name, got, want)]
    return lines


FIELDS = [1001, 1002, 1003, 1008, 13, 14]
LOG28 = scalars("test1_28", "user defined fields", [
    ("test1_28_globalVariable%d" % n, 28000000, 28000000 + v)
    for n, v in zip(range(2, 8), FIELDS)])
LOG26 = scalars("test1_26", "field operators", [
    ("test1_26_globalVariable%d" % n, 26000000, 26000000 + v)
    for n, v in zip(range(2, 14), FIELDS + [2001, 2002, 2003, 2008, 2013, 2014])])
LOG24 = ["**Failed** test test1_24 (array variables)",
         "  localVariable24_1[1] = 2400000, not 2400005",
         "  localVariable24_1[53] = 2400000, not 2400006",
         "  test1_24_globalVariable1[1] = 2400000, not 2400001",
         "  test1_24_globalVariable1[53] = 2400000, not 2400002"] + scalars(
    "test1_24", "array variables", [
        ("test1_24_globalVariable3", 0, 2400003), ("test1_24_globalVariable5", 0, 2400004),
        ("test1_24_globalVariable6", 0, 2400007), ("test1_24_globalVariable7", 0, 2400008),
        ("test1_24_globalVariable8[2][3]", 2400010, 2400011),
        ("test1_24_globalVariable9", 0, 2400012)])
LOG22 = ["**Failed test #22 (replace function) (%s)" % k for k in relocation_call_sites.REPLACE22]
LOG23 = scalars("test1_23", "local variables", [
    ("localVariable23_1", 2300019, 2300001), ("test1_23_shadowVariable1", 2300011, 2300012),
    ("globalShadowVariable23_2", 2300020, 2300023), ("test1_23_globalVariable1", 2300000, 2300001)])
LOG18 = ["**Failed test #18 (read/write a variable in the mutatee)",
         "    test1_18_globalVariable1 still contains 42 (probably it was not written to)"]

# test, whole log; a log ending in the pass line passes
CASES = [
    ("test1_28", LOG28), ("test1_26", LOG26), ("test1_27", []), ("test1_24", LOG24),
    ("test1_22", LOG22), ("test1_23", LOG23), ("test1_21", [rows.PASS_LINES["test1_21"]]),
    ("test1_39", []), ("test1_38", []), ("test1_30", [rows.PASS_LINES["test1_30"]]),
    ("test1_33", [rows.PASS_LINES["test1_33"]]), ("test1_18", LOG18),
    ("test1_34", [rows.PASS_LINES["test1_34"]]),
]

c = Checks()
c.equal([t for t, _ in CASES], rows.GROUP_ROWS, "the rows in the group's order")
verdicts = []
for test, log in CASES:
    passed = log[-1:] == [rows.PASS_LINES[test]]
    verdicts += [test, "1" if passed else "0"]
    r = run(PROG, ["-run", test], log=True, resumelog=True)
    c.row_end(r, test, log + (["All tests passed."] if passed else []), passed, test)
    c.equal(r.stdout, "", "%s: nothing on standard output without -verbose" % test)

# All of them in one run, named in another order: each keeps its verdict,
# in table order.
r = run(PROG, ["-run", ",".join(sorted(t for t, _ in CASES))], resumelog=True)
c.equal(r.status, 255, "all: exit status")
c.equal(r.resume, verdicts, "all: resume log in table order")
c.done()
