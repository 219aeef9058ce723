"""test1_6F: at test1_6_func2's entry the mutator stores the results of
arithmetic expressions into the twelve result members: of constants into
the plain ones, of the constVar members into the suffixed ones."""
import fortran_frame as f
from fortran_frame import record

OPERANDS = [0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 60, 64, 66, 67]
MEMBERS = (["test1_6_globalVariable%d" % i for i in range(1, 7)]
           + ["test1_6_globalVariable%da" % i for i in range(1, 7)]
           + ["test1_6_constVar%d" % n for n in OPERANDS])
NAMES = f.Names("test1_6F", "test1_6f_globals", [v.lower() for v in MEMBERS] + ["passedtest"],
                [v + "_" for v in MEMBERS] + ["passedTest_"],
                ["test1_6f_init_globals", "test1_6_func1", "test1_6_func2"],
                frames=[("test1_6_func2", [], [("foo", f.INT)])])


def v(name):
    return "test1_6f_globals_.test1_6_%s_" % name


# result number, expression of constants, the same of constVar members
ARITH = [
    (1, "60 + 2", "%s + %s" % (v("constVar60"), v("constVar2"))),
    (2, "64 - 1", "%s - %s" % (v("constVar64"), v("constVar1"))),
    (3, "66 / 3", "%s / %s" % (v("constVar66"), v("constVar3"))),
    (4, "67 / 3", "%s / %s" % (v("constVar67"), v("constVar3"))),
    (5, "6 * 5", "%s * %s" % (v("constVar6"), v("constVar5"))),
    (6, "(10, 3)", "(%s, %s)" % (v("constVar10"), v("constVar3"))),
]
LABELS = ["     addition error 60+2 got ", "     subtraction error 64-1 got ",
          "     division error 66/3 got ", "     division error 67/3 got ",
          "     mult error 6*5 got ", "     comma error 10,3 got "]
HEADER = record("**Failed** test #6 (arithmetic operators)")


def exprs(wrong=None):
    """wrong: (member, expression) stored after the right ones."""
    def snippet(m):
        for n, const, var in ARITH:
            f.c_write(m, v("globalVariable%d" % n), const)
            f.c_write(m, v("globalVariable%da" % n), var)
        if wrong:
            f.c_write(m, v(wrong[0]), wrong[1])
    return lambda m: m.at_entry("test1_6_func2", snippet)


f.run_cases("test1_6F", [
    ("expressions stored", exprs(), True, []),
    # One line, which does not tell the constant from the variable group.
    ("variable division rounded up", exprs(("globalVariable4a", 23)),
     False, [HEADER, record(LABELS[3], 23)]),
    ("constant comma gives its first operand", exprs(("globalVariable6", 10)),
     False, [HEADER, record(LABELS[5], 10)]),
] + [
    # Each of the twelve results one off, all else right: each is judged alone.
    ("globalVariable%d%s one off" % (n, suffix),
     exprs(("globalVariable%d%s" % (n, suffix), right + 1)),
     False, [HEADER, record(LABELS[n - 1], right + 1)])
    for suffix in ("", "a") for n, right in zip(range(1, 7), (62, 63, 22, 22, 30, 3))
], NAMES, alone=(False, [HEADER] + [record(label, -559038737) for label in LABELS * 2]))
