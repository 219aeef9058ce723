"""test5_2: func_cpp calls the three overloads of
overload_func_test::call_cpp, in order, each found by its own signature;
the mutator calls pass() on the object.  Without that call the test fails
without a line."""
import cxx_group as cxx

CALLS = [("overload_func_test::call_cpp(char const*)", "test overload function"),
         ("overload_func_test::call_cpp(int)", 2),
         ("overload_func_test::call_cpp(int, float)", 2, 2.0)]

cxx.run_cases("test5_2", [
    ("pass() called", cxx.test5_2, ["All tests passed."], {"calls": CALLS}),
    ("pass() not called", lambda m, s: cxx.test5_2(m, s, passes=False), [], {"calls": CALLS}),
])
