"""test1_17: the mutator inserts calls of test1_17_call1(1) and
test1_17_call2(1) at the exits of test1_17_func2 and func17_4; their callers
still get 1700100 and 1700200.  A call of 0 returns 0 instead of dividing by
it, and the run goes on."""
import vantrel_calls as calls

PASSED = ["Passed test #17 (return values from func calls)", "All tests passed."]
HEADER = "**Failed** test case #17 (return values from func calls)"

calls.run_cases("test1_17", [
    ("calls inserted", calls.test1_17, PASSED),
    ("calls with 0", lambda m: calls.test1_17(m, arg=0), PASSED),
    ("call result replaces test1_17_func2's value",
     lambda m: calls.test1_17(m, clobber=("test1_17_func2",)),
     [HEADER, "  return value was 5, not 1700100"]),
    ("call result replaces func17_4's value",
     lambda m: calls.test1_17(m, clobber=("func17_4",)),
     [HEADER, "  return value was 5, not 1700200"]),
    ("both replaced, second call missing",
     lambda m: calls.test1_17(m, arg=2, call2=False, clobber=("test1_17_func2",)),
     [HEADER, "  return value was 10, not 1700100", "  function test1_17_call2 was not inserted"]),
    ("second call missing", lambda m: calls.test1_17(m, call2=False),
     [HEADER, "  function test1_17_call2 was not inserted"]),
])
