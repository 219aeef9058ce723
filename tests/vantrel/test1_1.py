"""test1_1: the mutator inserts a call of test1_1_call1_1 at the entry of
test1_1_func1_1; the call sets globalVariable1_1 to 11 before the test looks."""
import vantrel_calls as calls

calls.run_cases("test1_1", [
    ("call inserted", calls.test1_1,
     ["", "Passed test #1 (zero arg function call)", "All tests passed."]),
])
