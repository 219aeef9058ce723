"""test5_3: the prefix ++ of overload_op_test, applied to func_cpp's local
object, returns 3 without changing it; the mutator finishes out of the
operator and passes its result to test5_3_test3.call_cpp.  Any other value
fails the test with two lines."""
import cxx_group as cxx

OPERATOR = {"returned": 3, "CPP_TEST_UTIL_VAR": 3}


def operator_alone(m, c):
    """The operator runs on func_cpp's local object, not on the global one;
    applied to either, again and again, it returns 3 and changes nothing."""
    m.start("-run", "test5_3")
    stop = {}

    def entry(m):
        stop["this"] = m.read("this")
        stop["results"] = [m.call("test5_3_test3.operator++()"), m.call("this->operator++()"),
                           m.call("test5_3_test3.operator++()"), m.call("this->operator++()")]
        stop["values"] = (m.read("test5_3_test3.CPP_TEST_UTIL_VAR"),
                          m.read("this->CPP_TEST_UTIL_VAR"))
    m.at_entry("'overload_op_test::operator++()'", entry)
    m.finish()
    c.check(stop.get("this") not in (None, m.addr("test5_3_test3")),
            "operator++ ran on the local object", "this = %r" % stop.get("this"))
    c.equal(stop.get("results"), [3, 3, 3, 3], "operator++ results, global and local")
    c.equal(stop.get("values"), (3, 3), "CPP_TEST_UTIL_VAR unchanged")


cxx.run_cases("test5_3", [
    ("result passed on", cxx.test5_3,
     ["Passed test #3 (overload operator)", "All tests passed."], OPERATOR),
    ("4 passed on", lambda m, s: cxx.test5_3(m, s, result=4),
     ["**Failed** test #3 (overload operator)", "    Overload operator++ return wrong value"],
     OPERATOR),
], operator_alone)
