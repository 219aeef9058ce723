"""test1_18F: the mutator writes 17 into the first common member
(test1_18_globalVariable1, before passedTest and kludge) before
test1_18_func1 reads it."""
import fortran_frame as f
from fortran_frame import record

NAMES = f.Names("test1_18F", "test1_18f_globals",
                ["test1_18_globalvariable1", "passedtest", "kludge"],
                ["test1_18_globalVariable1", "passedTest_", "kludge"],
                ["test1_18f_init_globals", "test1_18_func1"])
HEADER = record("**Failed test #18 (read/write a value in the mutatee)")


def written(value, where="test1_18_func1"):
    return lambda m: m.at_entry(where, lambda m: f.c_write(
        m, "test1_18f_globals_.test1_18_globalVariable1", value))


f.run_cases("test1_18F", [
    ("17 written", written(17), True, []),
    # Written at main, before the init routine, which leaves it alone.
    ("17 written at the start", lambda m: f.c_write(
        m, "test1_18f_globals_.test1_18_globalVariable1", 17), True, []),
    ("42 written", written(42),
     False, [HEADER, record("    test1_18_globalVariable1 still contains 42 (",
                            " probably it was not written to)")]),
    ("18 written", written(18),
     False, [HEADER, record("    test1_18_globalVariable1 contained ", 18,
                            ", not 17 as expected")]),
], NAMES, alone=(False, [HEADER, record("    test1_18_globalVariable1 contained ", 0,
                                        ", not 17 as expected")]))
