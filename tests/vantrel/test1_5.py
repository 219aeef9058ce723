"""test1_5 (if without else): at test1_5_func2's entry the mutator inserts an
if with a false condition over globalVariable5_1 and one with a true
condition storing 53 into globalVariable5_2."""

import standin
import snippet_point_rows

HEADER = "**Failed** test #5 (if w.o. else)"

CASES = [
    ("false and true conditions", {}, ["Passed test #5 (if w.o. else)"]),
    ("body run for a false condition", {"conditions": ("2 > 1", "2 > 1")},
     [HEADER, "    condition executed for false"]),
    ("body not run for a true condition", {"conditions": ("1 > 2", "1 > 2")},
     [HEADER, "    condition not executed for true"]),
    ("both conditions inverted", {"conditions": ("2 > 1", "1 > 2")},
     [HEADER, "    condition executed for false", "    condition not executed for true"]),
]

standin.scenario(lambda m: snippet_point_rows.run_cases(m, "test1_5", CASES))
