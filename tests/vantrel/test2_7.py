"""test2_7: passes only when the mutator has set test2_7_passed; without it the
row fails and logs nothing."""
import vantrel_calls as calls
import vantrel_flags as flags

calls.run_cases("test2_7", [
    ("flag set", flags.INSTRUMENT["test2_7"], ["All tests passed."]),
    ("flag not set", lambda m: None, []),
])
