"""test1_8: the mutator's expression snippet at the entry of test1_8_func1
stores 676 into test1_8_globalVariable1 and leaves the ten arguments as they
were.  An argument that a snippet disturbed is named with its value; a wrong
value stored fails the test before the arguments are looked at."""
import vantrel_calls as calls

calls.run_cases("test1_8", [
    ("snippet inserted", calls.test1_8,
     ["Passed test #8 (preserve registers - expr)", "All tests passed."]),
    ("third argument disturbed", lambda m: calls.test1_8(m, disturb=(2, 99)),
     ["**Failed** test #8 (preserve registers - expr )", "    parameter #3 is 99 not 3"]),
    ("first argument disturbed", lambda m: calls.test1_8(m, disturb=(0, 0)),
     ["**Failed** test #8 (preserve registers - expr )", "    parameter #1 is 0 not 1"]),
    ("tenth argument disturbed", lambda m: calls.test1_8(m, disturb=(9, 0)),
     ["**Failed** test #8 (preserve registers - expr )", "    parameter #10 is 0 not 10"]),
    # The variable's check comes first and ends the test: no argument lines.
    ("wrong value stored and an argument disturbed",
     lambda m: calls.test1_8(m, disturb=(2, 99), value=675),
     ["**Failed** test #8 (preserve registers - expr)",
      "    Global variable has wrong value (instrumentation not called?)"]),
])
