"""The snippet-expression, point, order, guard and loop tests run without a
mutator: nothing inserts their calls or writes their variables, so every one
fails with its own lines.  The whole log is compared line by line, so a
missing, extra or misspelt line shows; with "-verbose" each test's debug
lines appear on standard output."""

import re
import sys

from mutatee import Checks, run

PROG = sys.argv[1]
DEADBEEF = -559038737

FAIL6 = ["**Failed** test #6 (arithmetic operators)"] + [
    "    %s got %d" % (what, DEADBEEF) for what in (
        "addition error (const) 60+2", "subtraction error (const) 64-1",
        "division error (const) 66/3", "division error (const) 67/3",
        "mult error 6*5 (const)", "comma error 10,3 (const)",
        "addition error 60+2 (var)", "subtraction error 64-1 (var)",
        "division error 66/3 (var)", "division error 67/3 (var)",
        "mult error 6*5 (var)", "comma error 10,3 (var)")]
OPS = ["lt", "eq", "gt", "le", "ne", "ge", "and", "or"]
FAIL7 = ["**Failed** test #7 (relational operators)"] + [
    " operator Zorvan_%s was not true when it should be - %s expr" % (op, kind)
    for kind in ("const", "var") for op in OPS]
FAIL37 = []
for n, own, want in ((1, 8600, 11002), (2, 20, 26), (3, 550, 752)):
    FAIL37 += ["**Failed** test #37 (instrument loops)",
               "  globalVariable37_%d is %d, should have been %d." % (n, own, want)]

# test, whole log (a pattern where an address varies by build), debug lines
CASES = [
    ("test1_4", ["**Failed** test #4 (sequence)", "    none of the items were executed"],
     ["func4_1 () called"]),
    ("test1_5", ["**Failed** test #5 (if w.o. else)", "    condition not executed for true"],
     ["func5_1 () called"]),
    ("test1_6", FAIL6, ["test1_6_func2 () called"]),
    ("test1_7", FAIL7, ["test1_7_func2 () called"]),
    ("test1_16", ["**Failed test #16 (if-else)",
                  "    True clause of first if should have been executed but was not.",
                  "**Failed test #16 (if-else)",
                  "    False clause of second if should have been executed but was not.",
                  "    failed large if clauses tests."],
     ["test1_16_func2 () called", "test1_16_func3 () called", "test1_16_func4 () called"]),
    ("test1_25", ["**Failed** test #25 (unary operators)",
                  re.compile(r"    test1_25_globalVariable2 = 0x17d7842, not 0x[0-9a-f]+$"),
                  "    test1_25_globalVariable3 = 25000003, not 25000001",
                  "    test1_25_globalVariable5 = 25000005, not -25000004",
                  "    test1_25_globalVariable7 = 25000007, not 25000006"], []),
    ("test1_10", ["** Failed test #10 (insert snippet order)",
                  "    test1_10_call1 was not called first",
                  "    test1_10_call2 was not called second",
                  "    test1_10_call3 was not called third"], []),
    # Its judge is the exit call, which nothing inserted: no line at all.
    ("test1_11", [], []),
    ("test1_20", ["**Failed test #20 (instrument arbitrary points)",
                  "    globalVariable20_1 contained %d, not 123 as expected" % DEADBEEF,
                  "    globalVariable20_2 contained 0, not 176.3 as expected"], []),
    ("test1_31", ["**Failed** test #31 (non-recursive base tramp guard)",
                  "    globalVariable31_3 = 0, should be 1 (no instrumentation got executed?)."],
     []),
    ("test1_32", ["**Failed** test #32 (recursive base tramp guard)",
                  "    globalVariable32_3 = 0, should be 1 (no instrumentation got executed?)."],
     []),
    ("test1_37", FAIL37, []),
]


def lines_match(got, want):
    if len(got) != len(want):
        return False
    for g, w in zip(got, want):
        if not (w.match(g) if hasattr(w, "match") else g == w):
            return False
    return True


c = Checks()
for test, log, debug in CASES:
    r = run(PROG, ["-run", test], log=True, resumelog=True)
    got = (r.log or "").split("\n")[:-1]
    c.check(r.status == 255, "%s: exit status" % test, "got %r" % r.status)
    c.check(lines_match(got, log), "%s: log" % test, "got %r, want %r" % (got, log))
    c.equal(r.resume, [test, "0"], "%s: resume log" % test)
    c.equal(r.stdout, "", "%s: nothing on standard output without -verbose" % test)

    r = run(PROG, ["-verbose", "-run", test], log=True)
    c.equal(r.stdout.split("\n")[:-1], debug, "%s: debug lines with -verbose" % test)
c.done()
