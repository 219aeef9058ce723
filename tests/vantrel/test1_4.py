"""test1_4 (sequence): the mutator inserts a sequence of two stores at the
entry of func4_2, 42 then 43; the value left shows which item ran last."""

import standin
import snippet_point_rows

HEADER = "**Failed** test #4 (sequence)"

CASES = [
    ("both items in order", {}, ["Passed test #4 (sequence)"]),
    ("only the first item", {"items": (42,)},
     [HEADER, "    first item was the last (or only) one to execute"]),
    ("items in the wrong order", {"items": (43, 42)},
     [HEADER, "    first item was the last (or only) one to execute"]),
    # A value no item stores is no pass, and the test says nothing.
    ("an item storing a stray value", {"items": (44,)}, []),
]

standin.scenario(lambda m: snippet_point_rows.run_cases(m, "test1_4", CASES))
