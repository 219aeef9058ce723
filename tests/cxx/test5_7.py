"""test5_7: func_cpp builds a sample_template<int> from 7 and a
sample_template<char> from 'c', and their content() returns them; the
mutator calls test5_7_passed().  The double instance, which no code uses,
is there to be called too."""
import cxx_group as cxx

RESULTS = {"int": 7, "char": ord("c")}


def double_instance(m, c):
    """sample_template<double> built and read through gdb, on stack space
    below main's frame."""
    m.start("-run", "test5_7")
    space = m.reg("esp") - 256
    m.write("*(double *)%d" % space, 2.5)
    m.call("((sample_template<double> *)%d)->sample_template(*(double *)%d)"
           % (space + 16, space))
    c.equal(m.read("*(double *)%d" % (space + 16)), 2.5, "double instance: constructor copies")
    c.equal(m.call("((sample_template<double> *)%d)->content()" % (space + 16)), 2.5,
            "double instance: content()")
    m.finish()


cxx.run_cases("test5_7", [
    ("test5_7_passed() called", cxx.test5_7, ["Passed test #7 (template)", "All tests passed."],
     RESULTS),
    ("test5_7_passed() not called", lambda m, s: cxx.test5_7(m, s, passes=False), [], RESULTS),
], double_instance)
