"""test1_32 (recursive base tramp guard): test1_32_func2's entry
instrumentation calls test1_32_func3, whose own instrumentation calls
test1_32_func4 with 1 before and 2 after it; with the guard off both
nested calls run."""

import standin
import snippet_point_rows

HEADER = "**Failed** test #32 (recursive base tramp guard)"


def fails(value, why):
    return [HEADER, "    globalVariable32_4 = %d, should be 3." % value, why]


CASES = [
    ("guard off", {}, ["Passed test #32 (recursive base tramp guard)"]),
    ("guard left on", {"guarded": (True, True)},
     fails(0, "    Recursive guard works fine.")),
    ("pre call only", {"guarded": (False, True)},
     fails(1, "    Pre-instr recursive guard does not work.")),
    ("post call only", {"guarded": (True, False)},
     fails(2, "    Post-instr recursive guard does not work.")),
    ("nested calls with -1", {"nested": (-1, -1)},
     fails(-2, "    Something is really wrong.")),
    ("nested calls with 0", {"nested": (0, 0)},
     ["func_32_4 called with value = 0 !"] * 2 + fails(0, "    Recursive guard works fine.")),
]

# The expected value is part of the failure line's format text, not an
# argument of it.
FORMATS = ({"guarded": (True, True)},
           [HEADER + "\n", "    globalVariable32_4 = %d, should be 3.\n",
            "    Recursive guard works fine.\n"])

standin.scenario(lambda m: snippet_point_rows.run_cases(m, "test1_32", CASES, passes_first=True,
                                              formats=FORMATS))
