"""test1_9: the mutator inserts at the entry of test1_9_func1 a call of
test1_9_call1(91, 92, 93, 94, 95), which must leave test1_9_func1's ten
arguments intact.  Wrong call arguments are reported by the call, and the
function then fails without a line of its own."""
import vantrel_calls as calls

calls.run_cases("test1_9", [
    ("call inserted", calls.test1_9,
     ["Passed test #9 (preserve registers - funcCall)", "All tests passed."]),
    ("fifth call argument 96", lambda m: calls.test1_9(m, args=(91, 92, 93, 94, 96)),
     ["**Failed** test case #9 (preserve registers - funcCall)",
      "    test1_9_call1 parameter 5 is 96 not 95"]),
    ("first and third wrong", lambda m: calls.test1_9(m, args=(0, 92, 0, 94, 95)),
     ["**Failed** test case #9 (preserve registers - funcCall)",
      "    test1_9_call1 parameter 1 is 0 not 91", "    test1_9_call1 parameter 3 is 0 not 93"]),
    # The call right, the function's own arguments not.
    ("seventh argument disturbed", lambda m: calls.test1_9(m, disturb=(6, 0)),
     ["**Failed** test #9 (preserve registers - funcCall )", "    parameter #7 is 0 not 7"]),
    ("first argument disturbed", lambda m: calls.test1_9(m, disturb=(0, 0)),
     ["**Failed** test #9 (preserve registers - funcCall )", "    parameter #1 is 0 not 1"]),
    ("tenth argument disturbed", lambda m: calls.test1_9(m, disturb=(9, 0)),
     ["**Failed** test #9 (preserve registers - funcCall )", "    parameter #10 is 0 not 10"]),
    # Both: the call's failure ends the function before its own check.
    ("fifth call argument 96 and seventh argument disturbed",
     lambda m: calls.test1_9(m, args=(91, 92, 93, 94, 96), disturb=(6, 0)),
     ["**Failed** test case #9 (preserve registers - funcCall)",
      "    test1_9_call1 parameter 5 is 96 not 95"]),
])
