"""test1_24 (array variables): at the call of call24_2 the mutator reads
and writes elements of global and local arrays with constant and variable
indices.  A write to the wrong element shows at both indices, under one
header for all array mismatches."""
import standin
import variable_access

standin.scenario(lambda m: variable_access.run_cases(m, "test1_24", [
    ("elements read and written", {}, ["Passed test #24 (array variables)"]),
    ("element 2 written instead of 1", {"first": 2},
     ["**Failed** test test1_24 (array variables)",
      "  test1_24_globalVariable1[1] = 2400000, not 2400001",
      "  test1_24_globalVariable1[2] = 2400001, not 2400000"]),
    # The check runs over the whole array: its first and its last element.
    ("first and last elements written", {"also": [("test1_24_globalVariable1[0]", 2400098),
                                                  ("test1_24_globalVariable1[99]", 2400099)]},
     ["**Failed** test test1_24 (array variables)",
      "  test1_24_globalVariable1[0] = 2400098, not 2400000",
      "  test1_24_globalVariable1[99] = 2400099, not 2400000"]),
]))
