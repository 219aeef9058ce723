"""test1_3: the mutator inserts into test1_3_func3_1 a call of
test1_3_call3_1 with the value of test1_3_globalVariable3_1 (31) and 32.
A wrong argument shows both detail lines."""
import vantrel_calls as calls

calls.run_cases("test1_3", [
    ("31 and 32", calls.test1_3,
     ["Passed test #3 (passing variables to functions)", "All tests passed."]),
    ("31 and 33", lambda m: calls.test1_3(m, second=33),
     ["**Failed** test #3 (passing variables to functions)",
      "    arg1 = 31, should be 31", "    arg2 = 33, should be 32"]),
    ("30 and 32", lambda m: calls.test1_3(m, first=30),
     ["**Failed** test #3 (passing variables to functions)",
      "    arg1 = 30, should be 31", "    arg2 = 32, should be 32"]),
])
