"""test1_16F: the mutator's if-else snippets at the entries of
test1_16_func2 (true condition: then 16_1, else 16_2), test1_16_func3
(false: then 16_3, else 16_4) and test1_16_func4 (false, large clauses:
then 16_5, 16_7, 16_9, else 16_6, 16_8, 16_10) store 1."""
import fortran_frame as f
from fortran_frame import record

MEMBERS = ["test1_16_globalVariable16_%d" % i for i in range(1, 11)]
NAMES = f.Names("test1_16F", "test1_16f_globals", [v.lower() for v in MEMBERS] + ["passedtest"],
                [MEMBERS[0]] + [v + "_" for v in MEMBERS[1:]] + ["passedTest_"],
                ["test1_16f_init_globals", "test1_16_func1", "test1_16_func2", "test1_16_func3",
                 "test1_16_func4"],
                frames=[(r, [], [("foo", f.INT)])
                        for r in ("test1_16_func2", "test1_16_func3", "test1_16_func4")]
                + [("test1_16_func1", [], [("failed", "logical(kind=4)")])])


def if_else(conditions=("2 > 1", "1 > 2", "1 > 2"), stored=None):
    """stored: {routine: the numbers of the members its snippet sets},
    whatever the condition (a clause run with the other, or in part)."""
    def at(m, routine, condition, then, otherwise):
        def snippet(m):
            with f.in_c(m):
                chosen = then if m.read(condition) else otherwise
                for n in (stored or {}).get(routine, chosen):
                    m.write("test1_16f_globals_.%s" % NAMES.view[n - 1], 1)
        m.at_entry(routine, snippet)

    def instrument(m):
        at(m, "test1_16_func2", conditions[0], (1,), (2,))
        at(m, "test1_16_func3", conditions[1], (3,), (4,))
        at(m, "test1_16_func4", conditions[2], (5, 7, 9), (6, 8, 10))
    return instrument


SPOT1 = record("**Failed test #16 in spot 1 (if-else)")
SECOND = record("**Failed test #16 (if-else)")
FIRST_TRUE = record("    True clause of first if should have been", " executed but was not")
FIRST_FALSE = record("    False clause of first if should not have", " been executed but was")
SECOND_TRUE = record("    True clause of second if should not have", " been executed but was")
SECOND_FALSE = record("    False clause of second if should have", " been executed but was not")
LARGE = record("    failed large if clauses tests")

f.run_cases("test1_16F", [
    ("if-else snippets", if_else(), True, []),
    ("first condition false", if_else(("1 > 2", "1 > 2", "1 > 2")),
     False, [SPOT1, FIRST_TRUE, FIRST_FALSE]),
    ("second condition true", if_else(("2 > 1", "2 > 1", "1 > 2")),
     False, [SECOND, SECOND_TRUE, SECOND_FALSE]),
    ("large clauses under a true condition", if_else(("2 > 1", "1 > 2", "2 > 1")),
     False, [LARGE]),
    # One member wrong at a time: each is judged alone.
    ("first if: no clause run", if_else(stored={"test1_16_func2": ()}),
     False, [SPOT1, FIRST_TRUE]),
    ("first if: both clauses run", if_else(stored={"test1_16_func2": (1, 2)}),
     False, [SPOT1, FIRST_FALSE]),
    ("second if: both clauses run", if_else(stored={"test1_16_func3": (3, 4)}),
     False, [SECOND, SECOND_TRUE]),
    ("second if: no clause run", if_else(stored={"test1_16_func3": ()}),
     False, [SECOND, SECOND_FALSE]),
] + [
    ("large if: 16_%d set wrong" % n,
     if_else(stored={"test1_16_func4": tuple(sorted({6, 8, 10} ^ {n}))}), False, [LARGE])
    for n in range(5, 11)
], NAMES, alone=(False, [SPOT1, FIRST_TRUE, SECOND, SECOND_FALSE, LARGE]))
