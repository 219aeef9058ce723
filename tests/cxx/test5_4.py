"""test5_4: two local objects read the one static_test::count through the
static call_cpp (0, then 1; 2 afterwards), each call returning the count
as it was before its increment; the mutator calls pass() on the
object.  A count changed between the two reads is reported as different
static members; running func_cpp a second time logs nothing and leaves the
count at 4."""
import cxx_group as cxx

PASS = ["Passed test #4 (static member)", "All tests passed."]
FAIL = ["**Failed** test #4 (static member)",
        "    C++ objects of the same class have different static members"]

cxx.run_cases("test5_4", [
    ("pass() called", cxx.test5_4, PASS,
     {"count": [0, 1], "returned": [0, 1], "count after": 2}),
    ("func_cpp run twice", lambda m, s: cxx.test5_4(m, s, again=True), PASS,
     {"count after": 2, "count again": 4}),
    ("count changed between the reads", lambda m, s: cxx.test5_4(m, s, disturb=5, passes=False),
     FAIL, {"count": [0, 1], "returned": [0, 6], "count after": 7}),
    ("pass() not called", lambda m, s: cxx.test5_4(m, s, passes=False), [], {"count after": 2}),
])
