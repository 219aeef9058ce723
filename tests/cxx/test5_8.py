"""test5_8: inside decl_test::func_cpp the name CPP_DEFLT_ARG is a local
holding 8, which hides the global 1024; the mutator calls
test5_8_test8.call_cpp with the value the name has there.  The global's
value is reported by call_cpp itself, and the entry function adds nothing."""
import cxx_group as cxx

cxx.run_cases("test5_8", [
    ("the local's value", cxx.test5_8, ["Passed test #8 (declaration)", "All tests passed."],
     {"value": 8}),
    ("the global's value", lambda m, s: cxx.test5_8(m, s, name="::CPP_DEFLT_ARG"),
     ["**Failed** test #8 (C++ argument pass)", "    Pass in an incorrect parameter value"],
     {"value": 1024}),
])
