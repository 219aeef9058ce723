"""test5_5: inside namespace_test::func_cpp the value 3 is read by the
local's, the member's and the global's names, and ::CPP_DEFLT_ARG and the
base's CPP_TEST_UTIL_VAR by their qualified names; the mutator calls pass()
on the object.  Each wrong starting value is reported by its own line."""
import cxx_group as cxx

NAMES = {"local_fn_var": 3, "this->class_variable": 3, "::local_file_var_5_5": 3,
         "::CPP_DEFLT_ARG": 1024, "this->cpp_test_util::CPP_TEST_UTIL_VAR": 0}
GLOBAL = "::CPP_DEFLT_ARG init value wrong"
MEMBER = "cpp_test_util::CPP_TEST_UTIL_VAR int value wrong"

cxx.run_cases("test5_5", [
    ("pass() called", cxx.test5_5, ["All tests passed."], {"names": NAMES}),
    ("pass() not called", lambda m, s: cxx.test5_5(m, s, passes=False), [], {"names": NAMES}),
    ("global changed", lambda m, s: cxx.test5_5(m, s, writes=[("::CPP_DEFLT_ARG", 1000)],
                                                passes=False),
     [GLOBAL], {"names": dict(NAMES, **{"::CPP_DEFLT_ARG": 1000})}),
    ("base member changed",
     lambda m, s: cxx.test5_5(m, s, writes=[("this->cpp_test_util::CPP_TEST_UTIL_VAR", 1)],
                              passes=False),
     [MEMBER], None),
    ("both changed, still passed",
     lambda m, s: cxx.test5_5(m, s, writes=[("::CPP_DEFLT_ARG", 0),
                                            ("this->cpp_test_util::CPP_TEST_UTIL_VAR", -1)]),
     [GLOBAL, MEMBER, "All tests passed."], None),
])
