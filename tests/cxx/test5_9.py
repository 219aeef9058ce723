"""test5_9: test5_9_mutatee calls the inherited cpp_test_util::call_cpp
with 42 on test5_9_test9, which records and logs nothing; the mutator, at
that call, calls test5_9_passed().  A call of the inherited function with 9
logs its pass text and sets entry 9 of passedTestCPP, but does not pass the
test."""
import cxx_group as cxx

FAIL = ["**Failed** test5_9 (derivation)", "    Instrumentation not called?"]


def case(what, instead, log, flags):
    """A row run whose passedTestCPP, read as the entry function returns,
    must be `flags`."""
    def instrument(m, seen):
        cxx.test5_9(m, seen, instead)
        m.at_exit("test5_9_mutatee",
                  lambda m: seen.update(flags=[m.read("passedTestCPP[%d]" % k)
                                               for k in range(13)]))
    return (what, instrument, log, {"flags": flags})


def call_seen(m, c):
    """The inherited function ran on test5_9_test9, with 42."""
    m.start("-run", "test5_9")
    seen = {}
    cxx.test5_9(m, seen)
    m.finish()
    c.equal(seen.get("call_cpp"), (m.addr("test5_9_test9"), 42), "call_cpp(42) on test5_9_test9")


cxx.run_cases("test5_9", [
    case("test5_9_passed()", None, ["Passed test #9 (derivation)", "All tests passed."],
         [0] * 13),
    case("call_cpp(9) instead", 9, ["Passed test #9 (derivation)"] + FAIL,
         [0] * 9 + [1] + [0] * 3),
], call_seen)
