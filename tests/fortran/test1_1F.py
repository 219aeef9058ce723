"""test1_1F: the mutator inserts a call of test1_1_call1_1 so that it has
run when func1_2 returns to test1_1_func1_1; the call sets the common
member to 11."""
import fortran_frame as f
from fortran_frame import record

NAMES = f.Names("test1_1F", "test1_1f_globals", ["test1_1f_global1", "passedtest"],
                ["test1_1F_global1", "passedTest_"],
                ["test1_1f_init_globals", "test1_1_func1_1", "func1_2", "test1_1_call1_1"],
                frames=[("func1_2", [], [("integerfoo", f.INT)])])
FAILED = [record("**Failed** test #1 (zero arg function call)")]


def call_after_func1_2(m):
    m.at_exit("func1_2", lambda m: f.fcall(m, "test1_1_call1_1"))


f.run_cases("test1_1F", [
    ("call at func1_2's exit", call_after_func1_2, True, []),
    ("call at test1_1_func1_1's entry",
     lambda m: m.at_entry("test1_1_func1_1", lambda m: f.fcall(m, "test1_1_call1_1")), True, []),
    # The redirection's failures are logged (in this test's own words when
    # standard output could not be pointed at the log) and the test goes on.
    ("redirection reported failed", f.output_fails("setupFortranOutput", -3, call_after_func1_2), True,
     ["Error directing Fortran component output to log file"]),
    ("restoration reported failed", f.output_fails("cleanupFortranOutput", -2), False,
     FAILED + ["Error restoring output to stdout"]),
    # Run before the init routine, the call's value is overwritten by 69.
    ("call before the init routine",
     lambda m: m.at_entry("test1_1f_init_globals", lambda m: f.fcall(m, "test1_1_call1_1")),
     False, FAILED),
], NAMES, alone=(False, FAILED))
