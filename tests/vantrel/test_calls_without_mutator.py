"""The call and argument tests run without a mutator: nothing inserts their
calls or writes their variables, so each logs its failure lines (test1_9
passes: nothing disturbed its arguments).  The whole log is compared, so a
missing, extra or misspelt line shows."""

import sys

from mutatee import Checks, run

PROG = sys.argv[1]

FAIL13 = ["**Failed test #13 (paramExpr,retExpr,nullExpr)"] + [
    "    passed param a%d wrong" % i for i in range(1, 6)] + ["    return value wrong"]
FAIL36 = ["   for test 36, expecting arg%d value of %d, got 0" % (i, i) for i in range(1, 11)] + [
    "**Failed** test #36 (callsite parameter referencing)"]

# test, whole log, passed
CASES = [
    ("test1_1", ["", "**Failed** test #1 (zero arg function call)",
                 "\tglobalVariable1_1 = 0, not 11"], False),
    ("test1_2", ["**Failed** test #2 (four parameter function)",
                 "    instrumentation not called"], False),
    ("test1_3", ["**Failed** test #3 (passing variables to functions)",
                 "    instrumentation not called"], False),
    ("test1_8", ["**Failed** test #8 (preserve registers - expr)",
                 "    Global variable has wrong value (instrumentation not called?)"], False),
    ("test1_9", ["Passed test #9 (preserve registers - funcCall)", "All tests passed."], True),
    ("test1_13", FAIL13, False),
    ("test1_17", ["**Failed** test case #17 (return values from func calls)",
                  "  function test1_17_call2 was not inserted"], False),
    ("test1_36", FAIL36, False),
]

c = Checks()
for test, log, passed in CASES:
    r = run(PROG, ["-run", test], log=True, resumelog=True)
    c.row_end(r, test, log, passed, test)
    c.equal(r.stdout, "", "%s: nothing on standard output without -verbose" % test)

# All eight in one run: each keeps its own verdict, in table order.
tests = [t for t, _, _ in CASES]
r = run(PROG, ["-run", ",".join(tests)], resumelog=True)
c.equal(r.status, 255, "all: exit status")
order = ["test1_3", "test1_2", "test1_1", "test1_9", "test1_8", "test1_13", "test1_36", "test1_17"]
want = []
for t in order:
    want += [t, "1" if t == "test1_9" else "0"]
c.equal(r.resume, want, "all: resume log in table order")
c.done()
