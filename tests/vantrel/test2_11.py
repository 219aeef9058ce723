"""test2_11: the code the mutator inserts into test2_11_func1 sets test2_11_passed,
which the row reads once the function has run; without it the row fails and
logs nothing."""
import vantrel_calls as calls
import vantrel_flags as flags

calls.run_cases("test2_11", [
    ("flag set in test2_11_func1", flags.INSTRUMENT["test2_11"], ["All tests passed."]),
    ("nothing inserted", lambda m: None, []),
])
