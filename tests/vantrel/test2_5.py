"""test2_5: passes whenever it runs, with nothing done by the mutator."""
import vantrel_calls as calls

calls.run_cases("test2_5", [
    ("nothing done", lambda m: None, ["All tests passed."]),
])
