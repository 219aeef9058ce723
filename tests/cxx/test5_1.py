"""test5_1: the mutator makes arg_test::call_cpp see 1 in place of its
default third argument 1024 and calls test1.arg_pass with the test number;
call_cpp writes CPP_DEFLT_ARG back through its reference argument.  Only
arg_pass decides the test; a wrong number or a changed object fails it with
both addresses."""
import cxx_group as cxx

PASS = "Passed test #1 (C++ argument pass)"
HEADER = "**Failed** test #1 (C++ argument pass)"
DEFAULT = [HEADER, "    Default argument value is not changed"]


def rejected(test):
    def log(m):
        address = m.addr("test1")
        return [HEADER, "    Passed in an incorrect parameter value:",
                "    test = %d, this = %u, test1 = %u" % (test, address, address)]
    return log


def another_object(m, c):
    """arg_pass called with 2 on an arg_test that is not test1 prints that
    object's address as `this` and test1's beside it."""
    m.start("-run", "test5_1", log=True)
    seen = {}

    def entry(m):
        obj = seen["obj"] = m.call("(void *) malloc(64)")
        m.call("((arg_test *) %d)->arg_test()" % obj)
        seen["value"] = m.read("((arg_test *) %d)->value" % obj)
        m.call("((arg_test *) %d)->arg_pass(2)" % obj)
    m.at_entry("test5_1_mutatee", entry)
    r = m.finish()
    obj = seen.get("obj")
    c.equal(seen.get("value"), 5, "another object: value 5")
    c.equal((r.log or "").split("\n")[:-1],
            [HEADER, "    Passed in an incorrect parameter value:",
             "    test = 2, this = %u, test1 = %u" % (obj, m.addr("test1"))] + DEFAULT,
            "another object: both addresses")


# what the stand-in found: call_cpp's (arg1, the int arg2 refers to, arg3),
# and func_cpp's arg2 once call_cpp has returned
SEEN = {"call_cpp": (1, 1, 1024), "arg2 after": 1024}

cxx.run_cases("test5_1", [
    ("default changed, arg_pass(1)", cxx.test5_1, [PASS, "All tests passed."], SEEN),
    ("default left, arg_pass(1)", lambda m, s: cxx.test5_1(m, s, arg3=None),
     DEFAULT + [PASS, "All tests passed."], SEEN),
    ("arg_pass(2)", lambda m, s: cxx.test5_1(m, s, test=2), rejected(2), SEEN),
    ("value changed to 4", lambda m, s: cxx.test5_1(m, s, value=4), rejected(1), None),
    ("default left, arg_pass(0)", lambda m, s: cxx.test5_1(m, s, arg3=None, test=0),
     lambda m: DEFAULT + rejected(0)(m), None),
], another_object)
