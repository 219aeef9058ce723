"""test5_6: exception_test::call_cpp throws a sample_exception by value and
func_cpp catches it by reference; the mutator, in that handler, calls
test5_6_passed with the number that testno holds.  A call_cpp that returns
is reported as a missed exception; an exception of another type is logged
by the catch-all handler and thrown on, and ends the process by SIGABRT."""
import cxx_group as cxx

PASS = "Passed test #6 (exception)"
FAIL = "**Failed** test #6 (exception)"


def other_type(m, c):
    """call_cpp's object thrown as an arg_test: neither handler of the
    test takes it but the catch-all, which logs and rethrows; nothing
    catches it further up."""
    m.start("-run", "test5_6", log=True, resumelog=True)
    seen = {}
    cxx.test5_6(m, seen, throw_type="arg_test")
    r = m.finish()
    c.equal((r.status, r.sig), (None, 6), "other type: ended by SIGABRT")
    c.equal((r.log or "").split("\n")[:-1],
            [FAIL, "    Does not catch appropriate exception"], "other type: log")
    c.contains(r.stderr, "terminate called after throwing an instance of 'arg_test'",
               "other type: the C++ runtime's last word")
    c.equal(r.resume, ["test5_6"], "other type: resume log without a result")
    c.check("handled" not in seen, "other type: the sample_exception handler did not run")


cxx.run_cases("test5_6", [
    ("caught, test5_6_passed(testno)", cxx.test5_6, [PASS, "All tests passed."],
     {"testno": 6, "handled": True}),
    ("caught, test5_6_passed(5)", lambda m, s: cxx.test5_6(m, s, testno=5), [FAIL],
     {"handled": True}),
    ("a changed, nothing thrown", lambda m, s: cxx.test5_6(m, s, a=1),
     ["Missed proper exception"], {"testno": 6, "handled": None}),
], other_type)
