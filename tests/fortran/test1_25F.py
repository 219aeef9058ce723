"""test1_25F: the mutator's unary snippets in test1_25_call1 copy the
first member into the third and store the negations of the fourth and
sixth into the fifth and seventh; func25_1 assigns the values first."""
import fortran_frame as f
from fortran_frame import record

MEMBERS = ["test1_25_globalVariable%d" % i for i in range(1, 8)]
NAMES = f.Names("test1_25F", "test1_25f_globals", [v.lower() for v in MEMBERS] + ["passedtest"],
                [MEMBERS[0]] + [v + "_" for v in MEMBERS[1:]] + ["passedTest_"],
                ["test1_25f_init_globals", "func25_1", "test1_25_call1"],
                frames=[("test1_25_call1", [], [("place", f.INT)]),
                        ("func25_1", [], [("passed", "logical(kind=4)")])])


def v(n):
    return "test1_25f_globals_.%s" % NAMES.view[n - 1]


UNARY = [(3, v(1)), (5, "-" + v(4)), (7, "-" + v(6))]


def snippets(assignments=UNARY):
    return lambda m: m.at_entry("test1_25_call1",
                                lambda m: [f.c_write(m, v(n), e) for n, e in assignments])


HEADER = record("**Failed** test #25 (unary operators)")
f.run_cases("test1_25F", [
    ("unary snippets", snippets(), True, []),
    # The header once, before the first failing check.
    ("seventh copied, not negated", snippets(UNARY[:2] + [(7, v(6))]),
     False, [HEADER, record("    test1_25_globalVariable7 = ", -25000006, ", not ", 25000006)]),
], NAMES, alone=(False, [HEADER,
                         record("    test1_25_globalVariable3 = ", 25000003, ", not ", 25000001),
                         record("    test1_25_globalVariable5 = ", 25000005, ", not ", -25000004),
                         record("    test1_25_globalVariable7 = ", 25000007, ", not ", 25000006)]))
