"""test1_25 (unary operators): at test1_25_call1's entry the mutator stores
&globalVariable1 into globalVariable2, *globalVariable2 into
globalVariable3, -globalVariable4 into globalVariable5 and -globalVariable6
into globalVariable7."""

import standin
import snippet_point_rows

V = "test1_25_globalVariable"
UNARY = snippet_point_rows.UNARY25
HEADER = "**Failed** test #25 (unary operators)"

CASES = [
    ("address, dereference, negation", {}, ["Passed test #25 (unary operators)"]),
    # Negation is two's complement: the most negative int is its own negation.
    ("negating the most negative int",
     {"assignments": [(V + "6", "-2147483647 - 1")] + UNARY},
     ["Passed test #25 (unary operators)"]),
    # Two checks fail: one header, before the first of their lines.
    ("no dereference and no negation",
     {"assignments": [UNARY[0], UNARY[2], (V + "7", V + "6")]},
     [HEADER, "    %s3 = 25000003, not 25000001" % V, "    %s7 = -25000006, not 25000006" % V]),
]

standin.scenario(lambda m: snippet_point_rows.run_cases(m, "test1_25", CASES))
