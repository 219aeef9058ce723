"""test1_13F: the mutator passes test1_13_func1's five parameters (heap
cells holding 131 to 135) on to a call of test1_13_call1 at its entry, and
test1_13_func2's return value to a call of test1_13_call2 at its exit."""
import fortran_frame as f
from fortran_frame import record

NAMES = f.Names("test1_13F", "test1_13f_globals", ["globalvariable13_1", "passedtest"],
                ["globalVariable13_1", "passedTest_"],
                ["test1_13f_init_globals", "test1_13_func1", "test1_13_func2",
                 "test1_13_call1", "test1_13_call2"],
                frames=[("test1_13_func1", f.ints("p", 5), []),
                        ("test1_13_call1", f.ints("a", 5), []),
                        ("test1_13_call2", [("ret", f.INT)], [])])
HEADER = record("**Failed test#13 (paramExpr,retExpr,nullExpr)")


def calls(ret_call=True, disturb=None, after=None):
    """disturb=(k, value): parameter k's cell (0 first) holds value before
    the call takes it; after=(k, value): once the call has taken it."""
    def params(m):
        if disturb:
            f.c_write(m, "*(int *)%d" % m.arg(disturb[0]), disturb[1])
        f.fcall(m, "test1_13_call1", *[f.arg_ref(m, k) for k in range(5)])
        if after:
            f.c_write(m, "*(int *)%d" % m.arg(after[0]), after[1])

    def instrument(m):
        m.at_entry("test1_13_func1", params)
        if ret_call:
            m.at_exit("test1_13_func2", lambda m: f.fcall(m, "test1_13_call2", m.reg("eax")))
    return instrument


f.run_cases("test1_13F", [
    ("both calls inserted", calls(), True, []),
    ("no call at the exit", calls(ret_call=False),
     False, [HEADER, record("globalVariable13_1 = ", 31), record("    return value wrong")]),
    ("third parameter disturbed before the call takes it", calls(disturb=(2, 0)),
     False, [HEADER, record("globalVariable13_1 = ", 59),
             record("  parameter 3 is ", 0, ", not 133"), record("    passed param a3 wrong")]),
] + [
    # The call saw the right values: each parameter is judged alone.
    ("parameter %d disturbed after the call took it" % (k + 1), calls(after=(k, 0)),
     False, [HEADER, record("globalVariable13_1 = ", 63),
             record("  parameter %d is " % (k + 1), 0, ", not %d" % (131 + k))])
    for k in range(5)
], NAMES, alone=(False, [HEADER, record("globalVariable13_1 = ", 0)]
                 + [record("    passed param a%d wrong" % i) for i in range(1, 6)]
                 + [record("    return value wrong")]),
   extra=f.allocation_failure("test1_13F",
                                ["**Failed** test1_13F ()", "    Error allocating memory"],
                                "test1_13f_init_globals", 5, 3, first="test1_13_func1"))
