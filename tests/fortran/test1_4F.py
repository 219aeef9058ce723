"""test1_4F: the mutator's sequence snippet at func4_2's entry stores 42
and then 43 into the common member (41 from the init routine)."""
import fortran_frame as f
from fortran_frame import record

NAMES = f.Names("test1_4F", "test1_4f_globals", ["test1_4_globalvariable4_1", "passedtest"],
                ["test1_4_globalVariable4_1_", "passedTest_"],
                ["test1_4f_init_globals", "test1_4_func1", "func4_2"],
                frames=[("func4_2", [], [("integerfoo", f.INT)])])
HEADER = record("**Failed** test #4 (sequence)")


def sequence(*items):
    def snippet(m):
        for value in items:
            f.c_write(m, "test1_4f_globals_.test1_4_globalVariable4_1_", value)
    return lambda m: m.at_entry("func4_2", snippet)


f.run_cases("test1_4F", [
    ("sequence of two", sequence(42, 43), True, []),
    ("first item only", sequence(42),
     False, [HEADER, record("    first item was the last (or only) one to execute")]),
    ("items in the wrong order", sequence(43, 42),
     False, [HEADER, record("    first item was the last (or only) one to execute")]),
    ("redirection reported failed", f.output_fails("setupFortranOutput", -1, sequence(42)),
     False, ["Error redirecting Fortran component output to log file", HEADER,
             record("    first item was the last (or only) one to execute")]),
    ("restoration reported failed", f.output_fails("cleanupFortranOutput", -1, sequence(42, 43)),
     True, ["Error restoring output to stdout"]),
    # Any other value fails without a word.
    ("another value", sequence(44), False, []),
], NAMES, alone=(False, [HEADER, record("    none of the items were executed")]))
