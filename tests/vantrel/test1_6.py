"""test1_6 (arithmetic operators): at test1_6_func2's entry the mutator
stores 60+2, 64-1, 66/3, 67/3, 6*5 and (10,3) into the plain result
variables, and the same expressions of the constVar operands into the
variables suffixed a."""

import standin
import snippet_point_rows


def changed(n, const, var):
    return [row if row[0] != n else (n, const, var) for row in snippet_point_rows.ARITH6]


HEADER = "**Failed** test #6 (arithmetic operators)"

CASES = [
    ("every expression", {}, ["Passed test #6 (arithmetic operators)"]),
    # Division of variables rounding up: exactly that variable's line.
    ("one wrong division",
     {"exprs": changed("4", "67 / 3", "(test1_6_constVar67 + test1_6_constVar2) / test1_6_constVar3")},
     [HEADER, "    division error 67/3 (var) got 23"]),
    ("comma yielding its left operand",
     {"exprs": changed("6", "10", "test1_6_constVar10")},
     [HEADER, "    comma error 10,3 (const) got 10", "    comma error 10,3 (var) got 10"]),
]

standin.scenario(lambda m: snippet_point_rows.run_cases(m, "test1_6", CASES))
