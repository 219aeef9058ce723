"""test1_2F: the mutator inserts into test1_2_func2_1 a call of
test1_2_call2_1 with 1, 2 and the text "testString2_1", each by reference
and the text's length as the hidden argument after them."""
import fortran_frame as f
from fortran_frame import record

NAMES = f.Names("test1_2F", "test1_2f_globals", ["passedtest"], ["passedTest_"],
                ["test1_2f_init_globals", "test1_2_func2_1", "test1_2_call2_1"],
                frames=[("test1_2_func2_1", [], [("integerfoo", f.INT)]),
                        ("test1_2_call2_1", [("arg1", f.INT), ("arg2", f.INT), ("arg3", None),
                                             ("_arg3", None)], [])])
HEADER = record("**Failed** test #2 (four parameter function)")


def call(*args):
    return lambda m: m.at_entry("test1_2_func2_1",
                                lambda m: f.fcall(m, "test1_2_call2_1", *args))


f.run_cases("test1_2F", [
    ("call inserted", call(1, 2, "testString2_1"), True, []),
    # The debug information alone suffices: gdb's Fortran expression,
    # which passes the arguments by reference and the length as written.
    ("call made in Fortran terms", lambda m: m.at_entry(
        "test1_2_func2_1", lambda m: m.call("test1_2_call2_1(1, 2, 'testString2_1', 13)")),
     True, []),
    # Texts compare blank-padded: trailing blanks are no difference.
    ("text with trailing blanks", call(1, 2, "testString2_1   "), True, []),
    # The wrong text is shown at its whole passed length.
    ("other text", call(1, 2, "testString2_1x "),
     False, [HEADER, record("\targ3 = ", "testString2_1x ", ', should be "testString2_1"')]),
    ("wrong integers", call(0, 3, "testString2_1"),
     False, [HEADER, record("\targ1 = ", 0, ", should be 1"),
             record("\targ2 = ", 3, ", should be 2")]),
    # One argument wrong at a time.
    ("wrong first integer", call(0, 2, "testString2_1"),
     False, [HEADER, record("\targ1 = ", 0, ", should be 1")]),
    ("wrong second integer", call(1, 3, "testString2_1"),
     False, [HEADER, record("\targ2 = ", 3, ", should be 2")]),
], NAMES, alone=(False, []))
