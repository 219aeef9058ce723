"""test1_3F: the mutator inserts into test1_3_func3_1 a call of
test1_3_call3_1 with the common member test1_3_globalVariable3_1 (31, from
the init routine) and the constant 32, both by reference."""
import fortran_frame as f
from fortran_frame import record

NAMES = f.Names("test1_3F", "test1_3f_globals", ["test1_3_globalvariable3_1", "passedtest"],
                ["globalVariable3_1_", "passedTest_"],
                ["test1_3f_init_globals", "test1_3_func3_1", "test1_3_call3_1"],
                frames=[("test1_3_func3_1", [], [("integerfoo", f.INT)]),
                        ("test1_3_call3_1", [("arg1", f.INT), ("arg2", f.INT)], [])])
MEMBER = f.Ref("&test1_3f_globals_.globalVariable3_1_")


def call(*args):
    return lambda m: m.at_entry("test1_3_func3_1",
                                lambda m: f.fcall(m, "test1_3_call3_1", *args))


f.run_cases("test1_3F", [
    ("member and constant passed", call(MEMBER, 32), True, []),
    # Both detail lines, whichever argument is wrong.
    ("second argument wrong", call(MEMBER, 33),
     False, [record("**Failed** test #3 (passing Variables to functions)"),
             record("\targ1 = ", 31, ", should be 31"), record("\targ2 = ", 33, ", should be 32")]),
    ("first argument wrong", call(30, 32),
     False, [record("**Failed** test #3 (passing Variables to functions)"),
             record("\targ1 = ", 30, ", should be 31"), record("\targ2 = ", 32, ", should be 32")]),
], NAMES, alone=(False, []))
