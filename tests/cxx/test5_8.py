"""test5_8: inside decl_test::func_cpp the name CPP_DEFLT_ARG is a local
holding 8, which hides the global 1024; the mutator calls
test5_8_test8.call_cpp with the value the name has there.  The global's
value is reported by call_cpp itself, and the entry function adds nothing.
Each of the three values func_cpp checks (the local, the global, the
base's CPP_TEST_UTIL_VAR) reports its own line when it is wrong, the last
with the value it expected and the one it found.  The pass line is a status
line: on the standard output stream, not the error stream."""
import cxx_group as cxx

PASS = "Passed test #8 (declaration)"
CALL_FAILED = ["**Failed** test #8 (C++ argument pass)", "    Pass in an incorrect parameter value"]


def streams(m, c):
    m.start("-run", "test5_8")
    cxx.test5_8(m, {})
    r = m.finish()
    c.equal(r.status, 0, "standard streams: exit status")
    c.equal(r.stdout.split("\n")[:-1], [PASS, "All tests passed."],
            "standard streams: the pass line on standard output")
    c.equal(r.stderr, "", "standard streams: nothing on the error stream")


cxx.run_cases("test5_8", [
    ("the local's value", cxx.test5_8, [PASS, "All tests passed."], {"value": 8}),
    ("the global's value", lambda m, s: cxx.test5_8(m, s, name="::CPP_DEFLT_ARG"),
     CALL_FAILED, {"value": 1024}),
    ("local changed to 7",
     lambda m, s: cxx.test5_8(m, s, writes=[("CPP_DEFLT_ARG", 7)]),
     ["CPP_DEFLT_ARG init value wrong"] + CALL_FAILED, {"value": 7}),
    ("global changed to 1000",
     lambda m, s: cxx.test5_8(m, s, writes=[("::CPP_DEFLT_ARG", 1000)]),
     ["::CPP_DEFLT_ARG init value wrong", PASS, "All tests passed."], {"value": 8}),
    ("base member changed to 5",
     lambda m, s: cxx.test5_8(m, s, writes=[("this->cpp_test_util::CPP_TEST_UTIL_VAR", 5)]),
     ["cpp_test_util::CPP_TEST_UTIL_VAR int value wrong, expected 0, got 5", PASS,
      "All tests passed."], {"value": 8}),
], streams)
