"""The names the mutator looks up in the snippet-expression, point, order,
guard and loop rows: types, initial values, external or file-static, and
the symbol names of the C++ builds; and the parameters and locals of the
functions whose frames the mutator reads."""

import symbols

VOID = "void (void)"
INT = "int (void)"
DEADBEEF = -559038737


def variables(fmt, numbers, typ, binding, initial):
    return [(fmt % n, typ, binding, None, initial) for n in numbers]


def functions(names, typ, binding="T", params="v"):
    return [(name, typ, binding, params, None) for name in names]


TESTS = ["test1_%d" % n for n in (4, 5, 6, 7, 16, 25, 10, 11, 20, 31, 32, 37)]

SYMBOLS = (
    # Entry functions and the wrapper's function keep their plain names.
    functions([t + "_mutatee" for t in TESTS], INT, params=None)
    + functions(["kill_compiler_warnings_" + t for t in TESTS], "const char *(void)", params=None)
    # test1_4, test1_5, test1_6, test1_16
    + functions(["test1_4_func1", "test1_5_func1", "test1_6_func1", "test1_16_func1"], INT)
    + functions(["'test1_4_mutatee.c'::func4_2"], VOID, "t")
    + functions(["test1_5_func2", "test1_6_func2", "test1_16_func2", "test1_16_func3",
                 "test1_16_func4"], VOID)
    + [("test1_4_globalVariable4_1", "int", "D", None, 41)]
    + variables("test1_5_globalVariable5_%d", (1, 2), "int", "D", 51)
    + variables("test1_6_globalVariable%s", [str(n) + s for s in ("", "a") for n in range(1, 7)],
                "volatile int", "D", DEADBEEF)
    + [("test1_6_constVar%d" % n, "volatile int", "B" if n == 0 else "D", None, n)
       for n in (0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 60, 64, 66, 67)]
    + variables("test1_16_globalVariable16_%d", range(1, 11), "int", "B", 0)
    # test1_7
    + functions(["test1_7_func1", "test1_7_func2"], VOID)
    + functions(["'test1_7_mutatee.c'::fail7Print", "'test1_7_mutatee.c'::fail7aPrint"],
                "void (int, int, const char *)", "t", "iiPKc")
    + variables("test1_7_globalVariable%d", range(1, 17), "int", "D", 71)
    + variables("test1_7_globalVariable%da", range(1, 17), "int", "D", 73)
    + [("test1_7_constVar%d" % n, "int", "B" if n == 0 else "D", None, n)
       for n in (0, 1, 2, 3, 4, 5, 6, 7, 9)]
    + [("'test1_7_mutatee.c'::passed", "int", "b", None, 0)]
    # test1_25
    + functions(["test1_25_call1"], VOID)
    + variables("test1_25_globalVariable%d", (1, 3, 4, 5, 6, 7), "int", "B", 0)
    + [("test1_25_globalVariable2", "int *", "B", None, 0),
       ("'test1_25_mutatee.c'::test_failed", "int", "b", None, 0)]
    # test1_10, test1_11
    + functions(["test1_10_func1", "test1_10_call1", "test1_10_call2", "test1_10_call3",
                 "test1_11_func1", "test1_11_call1", "test1_11_call2", "test1_11_call3",
                 "test1_11_call4"], VOID)
    + functions(["'test1_11_mutatee.c'::func2"], VOID, "t")
    + variables("'test1_10_mutatee.c'::globalVariable10_%d", range(1, 5), "int", "b", 0)
    + variables("'test1_11_mutatee.c'::globalVariable11_%d", range(1, 6), "int", "b", 0)
    + [("'test1_10_mutatee.c'::passed", "int", "b", None, 0),
       ("'test1_11_mutatee.c'::test_passed", "int", "b", None, 0)]
    # test1_20
    + functions(["test1_20_func2"], "int (int *, double *)", params="PiPd")
    + functions(["func20_3"], INT)
    + functions(["test1_20_call1"], VOID)
    + functions(["'test1_20_mutatee.c'::eq_doubles"], "int (double, double)", "t", "dd")
    + [("'test1_20_mutatee.c'::ta", "volatile int", "d", None, 3),
       ("'test1_20_mutatee.c'::tb", "volatile double", "d", None, 4.3),
       ("'test1_20_mutatee.c'::tc", "volatile int", "d", None, 7),
       ("'test1_20_mutatee.c'::td", "volatile double", "d", None, 6.4),
       ("'test1_20_mutatee.c'::test20_iter", "int", "d", None, 50),
       ("'test1_20_mutatee.c'::globalVariable20_1", "int", "d", None, DEADBEEF),
       ("'test1_20_mutatee.c'::globalVariable20_2", "double", "b", None, 0.0),
       ("func20_3::n", "int", None, None, 1)]
    # test1_31, test1_32
    + functions(["test1_%d_func%d" % (t, f) for t in (31, 32) for f in (2, 3)], VOID)
    + functions(["test1_31_func4", "test1_32_func4"], "void (int)", params="i")
    # (their sources hold no line of code of their own, so gdb has no file
    # scope for them; the names are unique in the program)
    + variables("globalVariable31_%d", range(1, 5), "int", "b", 0)
    + variables("globalVariable32_%d", range(1, 5), "int", "b", 0)
    # test1_37
    + functions(["test1_37_%s%d" % (f, n) for f in ("call", "inc") for n in (1, 2, 3)], VOID)
    + variables("globalVariable37_%d", (1, 2, 3), "volatile int", "B", 0)
)


# function, its parameters in order, locals its own frame must hold
VOLATILE = "volatile int"
FRAMES = [
    ("'test1_7_mutatee.c'::fail7Print", [("tCase", "int"), ("fCase", "int"), ("op", "const char *")], []),
    ("'test1_7_mutatee.c'::fail7aPrint", [("tCase", "int"), ("fCase", "int"), ("op", "const char *")],
     []),
    ("test1_20_mutatee", [],
     [("ret", "int"), ("int_val", "int"), ("double_val", "double")]),
    # The products wrap in unsigned arithmetic, converted on return.
    ("test1_20_func2", [("int_val", "int *"), ("double_val", "double *")],
     [("result", "unsigned int")]),
    ("'test1_20_mutatee.c'::eq_doubles", [("a", "double"), ("b", "double")], []),
    ("test1_31_func4", [("value", "int")], []),
    ("test1_32_func4", [("value", "int")], []),
    ("test1_37_call1", [], [(v, "int") for v in "ijkm"]),
    ("test1_37_call2", [], [(v, VOLATILE) for v in "ijk"]),
    ("test1_37_call3", [], [(v, VOLATILE) for v in "ij"]),
]


symbols.scenario(SYMBOLS, FRAMES)
