"""What the mutator does for the rows of vantrel_group_test that pass by a
flag only the mutator sets (test2_7, test2_11, test2_12, test2_13) and for
test2_5, which passes by itself; INSTRUMENT maps each row to a function that
instruments a session stopped at main.  None of these rows logs a line of
its own when it passes (PASS_LINES maps each to None)."""

# row: (flag, the function whose inserted code sets it)
FLAGS = {
    "test2_7": ("test2_7_passed", "test2_7_mutatee"),
    "test2_11": ("test2_11_passed", "test2_11_func1"),
    "test2_12": ("test2_12_passed", "test2_12_func1"),
    "test2_13": ("test2_13_passed", "test2_13_mutatee"),
}


def set_flag(m, row, where=None):
    """At the entry of `where` (default: the function the mutator
    instruments for the row), the row's flag is set to 1."""
    flag, func = FLAGS[row]
    m.at_entry(where or func, lambda m: m.write(flag, 1))


INSTRUMENT = {row: (lambda m, row=row: set_flag(m, row)) for row in FLAGS}
INSTRUMENT["test2_5"] = lambda m: None

PASS_LINES = {row: None for row in INSTRUMENT}
