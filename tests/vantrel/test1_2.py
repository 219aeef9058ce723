"""test1_2: the mutator inserts into test1_2_func2_1 a call of
test1_2_call2_1(1, 2, "testString2_1", 0x1234face).  A wrong argument is
reported by the call alone, naming only that argument; a null text is
reported as "(null)"."""
import vantrel_calls as calls

HEADER = "**Failed** test #2 (four parameter function)"


def args(**wrong):
    given = dict(zip(("arg1", "arg2", "arg3", "arg4"), calls.ARGS1_2), **wrong)
    return lambda m: calls.test1_2(m, tuple(given[a] for a in ("arg1", "arg2", "arg3", "arg4")))


calls.run_cases("test1_2", [
    ("right arguments", calls.test1_2,
     ["Passed test #2 (four parameter function)", "All tests passed."]),
    ("wrong arg1", args(arg1="7"),
     [HEADER, "    arg1 = 7, should be 1"]),
    ("wrong arg2", args(arg2="-2"),
     [HEADER, "    arg2 = -2, should be 2"]),
    ("text one byte short", args(arg3='"testString2_"'),
     [HEADER, '    arg3 = testString2_, should be "testString2_1"']),
    ("text one byte long", args(arg3='"testString2_12"'),
     [HEADER, '    arg3 = testString2_12, should be "testString2_1"']),
    ("null text", args(arg3="(char *)0"),
     [HEADER, '    arg3 = (null), should be "testString2_1"']),
    ("wrong pointer", args(arg4="(void *)0x1234fac0"),
     [HEADER, "    arg4 = 0x1234fac0, should be 0x1234face"]),
    ("all four wrong, in order", args(arg1="0", arg2="0", arg3="(char *)0", arg4="(void *)0"),
     [HEADER, "    arg1 = 0, should be 1", "    arg2 = 0, should be 2",
      '    arg3 = (null), should be "testString2_1"', "    arg4 = (nil), should be 0x1234face"]),
])
