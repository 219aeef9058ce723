"""test1_27 (type compatibility): the mutator compares the types of the
unit's variables (the same layouts under other names compatible, arrays
of other element types or lengths not) and writes the flag; the stand-in
compares their layouts in the debug information.  A flag of 0 fails
silently."""
import standin
import variable_access

standin.scenario(lambda m: variable_access.run_cases(m, "test1_27", [
    ("types compare as expected", {}, ["Passed test #27 (type compatibility)"]),
    # A comparison that does not come out as expected: the flag is 0.
    ("int[10] taken as compatible with float[10]",
     {"pairs": [("test1_27_globalVariable5", "test1_27_globalVariable7", True)]}, []),
]))
