"""test2_13: passes only when the mutator has set test2_13_passed; without it the
row fails and logs nothing."""
import vantrel_calls as calls
import vantrel_flags as flags

calls.run_cases("test2_13", [
    ("flag set", flags.INSTRUMENT["test2_13"], ["All tests passed."]),
    ("flag not set", lambda m: None, []),
])
