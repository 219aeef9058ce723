"""test1_6 (arithmetic operators): at test1_6_func2's entry the mutator
stores 60+2, 64-1, 66/3, 67/3, 6*5 and (10,3) into the plain result
variables, and the same expressions of the constVar operands into the
variables suffixed a."""

import standin
import snippet_point_rows


def changed(n, const, var):
    return [row if row[0] != n else (n, const, var) for row in snippet_point_rows.ARITH6]


HEADER = "**Failed** test #6 (arithmetic operators)"
ARITH6_1_VAR = snippet_point_rows.ARITH6[0][2]

CASES = [
    ("every expression", {}, ["Passed test #6 (arithmetic operators)"]),
    # Division of variables rounding up: exactly that variable's line.
    ("one wrong division",
     {"exprs": changed("4", "67 / 3", "(test1_6_constVar67 + test1_6_constVar2) / test1_6_constVar3")},
     [HEADER, "    division error 67/3 (var) got 23"]),
    ("comma yielding its left operand",
     {"exprs": changed("6", "10", "test1_6_constVar10")},
     [HEADER, "    comma error 10,3 (const) got 10", "    comma error 10,3 (var) got 10"]),
    # The first and the last result of the table, each wrong alone.
    ("first result wrong alone", {"exprs": changed("1", "60 + 3", ARITH6_1_VAR)},
     [HEADER, "    addition error (const) 60+2 got 63"]),
    ("last result wrong alone", {"exprs": changed("6", "(10, 3)", "test1_6_constVar10")},
     [HEADER, "    comma error 10,3 (var) got 10"]),
]

standin.scenario(lambda m: snippet_point_rows.run_cases(m, "test1_6", CASES))
