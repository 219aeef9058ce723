"""test1_16 (if-else): the mutator inserts an if-else with a true condition
at test1_16_func2's entry, one with a false condition at test1_16_func3's,
and one with large clauses at test1_16_func4's."""

import standin
import snippet_point_rows

HEADER = "**Failed test #16 (if-else)"
LARGE = "    failed large if clauses tests."

CASES = [
    ("right branches", {}, ["Passed test #16 (if-else)"]),
    # Both checks fail: the header stands before each.
    ("every condition inverted", {"conditions": ("1 > 2", "2 > 1", "2 > 1")},
     [HEADER,
      "    True clause of first if should have been executed but was not.",
      "    False clause of first if should not have been executed but was.",
      HEADER,
      "    True clause of second if should not have been executed but was.",
      "    False clause of second if should have been executed but was not.",
      LARGE]),
    ("only the large clauses wrong", {"conditions": ("2 > 1", "1 > 2", "2 > 1")}, [LARGE]),
    # One variable wrong at a time: each is judged alone.
    ("first if: no clause run", {"stored": {"test1_16_func2": ()}},
     [HEADER, "    True clause of first if should have been executed but was not."]),
    ("first if: both clauses run", {"stored": {"test1_16_func2": (1, 2)}},
     [HEADER, "    False clause of first if should not have been executed but was."]),
    ("second if: both clauses run", {"stored": {"test1_16_func3": (3, 4)}},
     [HEADER, "    True clause of second if should not have been executed but was."]),
    ("second if: no clause run", {"stored": {"test1_16_func3": ()}},
     [HEADER, "    False clause of second if should have been executed but was not."]),
] + [
    ("large if: 16_%d set wrong" % n,
     {"stored": {"test1_16_func4": tuple(sorted({6, 8, 10} ^ {n}))}}, [LARGE])
    for n in range(5, 11)
]

standin.scenario(lambda m: snippet_point_rows.run_cases(m, "test1_16", CASES))
