"""test_write_param: the mutator rewrites the eight parameters of call1 (1
to 8) and call2 (11 to 18) at their entries and replaces the results of
call3 (20) and call4 (30); the row logs nothing when it passes, and its
failure line has no newline."""
import standin
from shlib_param_rows import run_cases

CASES = [
    ("parameters and results rewritten", {}, "", True),
    ("call2's fifth parameter left at 0", {"call2": [11, 12, 13, 14, None, 16, 17, 18]},
     "parameter p5 is incorrect in call2\ntest_write_param failed", False),
    ("call1's parameters shifted by one", {"call1": range(2, 10)},
     "".join("parameter p%d is incorrect in call1\n" % k for k in range(1, 9))
     + "test_write_param failed", False),
    # Only a result of 0 passes, whatever else the function returns.
    ("everything rewritten, the function's result 1", {"func": 1}, "", False),
    ("call4's result 31", {"call4": 31},
     "Return value for call4 was incorrect\ntest_write_param failed", False),
    ("nothing rewritten", {"call1": [None] * 8, "call2": [None] * 8, "call3": None, "call4": None},
     "".join("parameter p%d is incorrect in call%d\n" % (k, c) for c in (1, 2) for k in range(1, 9))
     + "Return value for call3 was incorrect\nReturn value for call4 was incorrect\n"
     + "test_write_param failed", False),
]

standin.scenario(lambda m: run_cases(m, "test_write_param", CASES))
