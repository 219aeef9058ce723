"""test1_36F: at test1_36_func1's call of test1_36_call1 the mutator copies
the ten arguments (addresses of cells holding 1 to 10) into the common
members.  The C entry's variables of the same names reach the block only
through xlf90_41_hack."""
import fortran_frame as f
from fortran_frame import record

C_VARS = ["test1_36_globalVariable%d" % i for i in range(1, 11)]
NAMES = f.Names("test1_36F", "test1_36f_globals",
                [v.lower() for v in C_VARS] + ["passedtest"],
                [v + "_" for v in C_VARS] + ["passedTest_"],
                ["test1_36f_init_globals", "test1_36_func1", "test1_36_call1"],
                frames=[("test1_36_func1", [], [("result", f.INT), ("failure", f.INT)]),
                        ("test1_36_call1", f.ints("y", 10), [])],
                c_vars=C_VARS)
HEADER = record("**Failed** test #36 (callsite parameter referencing)")


def member_line(i, value):
    return record("  for test 36, expecting arg%d value of %d, got " % (i, i), value)


def copies(copied=range(10), result=None, through_c=False):
    """At the call site the arguments `copied` (0 first) into the members
    (through_c: into the C variables, then xlf90_41_hack); result, when
    given, replaces the call's value."""
    def at_site(m):
        for k in copied:
            target = C_VARS[k] if through_c else "test1_36f_globals_.%s_" % C_VARS[k]
            f.c_write(m, target, "*(int *)%d" % m.arg(k))
        if through_c:
            with f.in_c(m):
                m.call("xlf90_41_hack")

    def instrument(m):
        m.at_call_site("test1_36_func1", "test1_36_call1", at_site)
        if result is not None:
            m.at_exit("test1_36_call1", lambda m: m.set_reg("eax", result))
    return instrument


f.run_cases("test1_36F", [
    ("arguments copied", copies(), True, []),
    ("arguments copied through the C variables", copies(through_c=True), True, []),
    ("last argument not copied", copies(copied=range(9)), False, [member_line(10, 0), HEADER]),
    ("call result wrong", copies(result=56),
     False, [record("  for test 36, expecting a value of 55 from test1_36_call1, "),
             record("got: ", 56), HEADER]),
], NAMES, alone=(False, [member_line(i, 0) for i in range(1, 11)] + [HEADER]))
