"""test1_36: at the call of test1_36_call1 in test1_36_func1 the mutator
copies the call's ten arguments into test1_36_globalVariable1 to 10.  Each
variable that is wrong gets its own line, before the header."""
import vantrel_calls as calls

calls.run_cases("test1_36", [
    ("arguments copied", calls.test1_36,
     ["Passed test #36 (callsite parameter referencing)", "All tests passed."]),
    ("last argument not copied", lambda m: calls.test1_36(m, copied=range(9)),
     ["   for test 36, expecting arg10 value of 10, got 0",
      "**Failed** test #36 (callsite parameter referencing)"]),
    ("call returns 54", lambda m: calls.test1_36(m, result=54),
     ["  expecting a value of 55 from test1_36_call1, got 54",
      "**Failed** test #36 (callsite parameter referencing)"]),
    ("every value one off",
     lambda m: calls.test1_36(m, offset=1),
     ["   for test 36, expecting arg%d value of %d, got %d" % (i, i, i + 1) for i in range(1, 11)]
     + ["**Failed** test #36 (callsite parameter referencing)"]),
])
