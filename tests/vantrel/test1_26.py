"""test1_26 (field operators): at the call of call26_2 the mutator reads
fields of a global and of a local structure, nested and array fields
included; a wrong array element shows in both structures' checks."""
import standin
import variable_access

HEADER = "**Failed** test test1_26 (field operators)"

standin.scenario(lambda m: variable_access.run_cases(m, "test1_26", [
    ("fields read", {}, ["Passed test #26 (field operators)"]),
    ("field3[4] read for field3[5]", {"element": 4},
     [HEADER, "  test1_26_globalVariable5 = 26001007, not 26001008",
      HEADER, "  test1_26_globalVariable11 = 26002007, not 26002008"]),
]))
