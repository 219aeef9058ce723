"""test1_28 (user defined fields): while test1_28_call1 runs, the mutator
reads the fields of the structure laid over the character buffer."""
import standin
import variable_access

standin.scenario(lambda m: variable_access.run_cases(m, "test1_28", [
    ("fields read", {}, ["Passed test #28 (user defined fields)"]),
    ("field3[4] read for field3[5]", {"element": 4},
     ["**Failed** test test1_28 (user defined fields)",
      "  test1_28_globalVariable5 = 28001007, not 28001008"]),
]))
