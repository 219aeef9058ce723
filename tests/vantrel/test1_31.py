"""test1_31 (non-recursive base tramp guard): test1_31_func2's entry
instrumentation calls test1_31_func3, whose own instrumentation would call
test1_31_func4 with 1 before and 2 after it; with the guard in force
neither nested call runs."""

import standin
import snippet_point_rows

HEADER = "**Failed** test #31 (non-recursive base tramp guard)"
PASS = "Passed test #31 (non-recursive base tramp guard)"


def fails(value, why):
    return [HEADER, "    globalVariable31_4 = %d, should be 0." % value, why]


CASES = [
    ("guard in force", {}, [PASS]),
    ("pre guard broken", {"guarded": (False, True)},
     fails(1, "    Pre-instr recursive guard does not work.")),
    ("post guard broken", {"guarded": (True, False)},
     fails(2, "    Post-instr recursive guard does not work.")),
    ("no guard", {"guarded": (False, False)},
     fails(3, "    None of the recursive guards work.")),
    ("nested calls with other values", {"guarded": (False, False), "nested": (2, 3)},
     fails(5, "    Something is really wrong.")),
    # func4 warns about 0 and adds nothing, so the sum stays 0.
    ("nested calls with 0", {"guarded": (False, False), "nested": (0, 0)},
     ["func_31_4 called with value = 0 !"] * 2 + [PASS]),
]

# The expected value is part of the failure line's format text, not an
# argument of it.
FORMATS = ({"guarded": (False, False)},
           [HEADER + "\n", "    globalVariable31_4 = %d, should be 0.\n",
            "    None of the recursive guards work.\n"])

standin.scenario(lambda m: snippet_point_rows.run_cases(m, "test1_31", CASES, passes_first=True,
                                              formats=FORMATS))
