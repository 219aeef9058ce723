"""test1_7F: at test1_7_func2's entry, for each relational and logical
operator the mutator stores 72 (constant operands) or 74 (constVar members)
into the pair's odd member when the true expression holds and into its even
member when the false one does; fail7print and fail7aprint report a pair."""
import fortran_frame as f
from fortran_frame import record
from snippet_point_rows import OPS7

MEMBERS = (["test1_7_globalVariable%d" % i for i in range(1, 17)]
           + ["test1_7_globalVariable%da" % i for i in range(1, 17)]
           + ["test1_7_constVar%d" % n for n in [0, 1, 2, 3, 4, 5, 6, 7, 9]])
NAMES = f.Names("test1_7F", "test1_7f_globals", [v.lower() for v in MEMBERS] + ["passedtest"],
                ["test1_7_globalVariable1"] + [v + "_" for v in MEMBERS[1:]] + ["passedTest_"],
                ["test1_7f_init_globals", "test1_7_func1", "test1_7_func2", "fail7print",
                 "fail7aprint"],
                frames=[("test1_7_func2", [], [("integerfoo", f.INT)])]
                + [(r, [("tcase", f.INT), ("fcase", f.INT), ("op", None), ("_op", None)], [])
                   for r in ("fail7print", "fail7aprint")])
HEADER = record("**Failed** test #7 (relational operators)")


def v(name):
    return "test1_7f_globals_.%s" % ("test1_7_globalVariable1" if name == "globalVariable1"
                                    else "test1_7_%s_" % name)


def relations(wrong=None, flipped=None):
    """wrong: {operator name: C operator evaluated in its place}; flipped:
    (n, suffix) of the one expression (1 to 16; "" for constants, "a" for
    constVar members) taken with the other truth than its own."""
    def snippet(m):
        with f.in_c(m):
            for k, (name, op, true, false) in enumerate(OPS7):
                op = (wrong or {}).get(name, op)
                for n, (a, b) in ((2 * k + 1, true), (2 * k + 2, false)):
                    for suffix, operands, shown in (
                            ("", (a, b), 72),
                            ("a", (v("constVar%d" % a), v("constVar%d" % b)), 74)):
                        holds = bool(m.read("%s %s %s" % (operands[0], op, operands[1])))
                        if holds != (flipped == (n, suffix)):
                            m.write(v("globalVariable%d%s" % (n, suffix)), shown)
    return lambda m: m.at_entry("test1_7_func2", snippet)


def line(op, truth, kind):
    return record(" operator ", "Zorvan_" + op, " was not %s when it should be" % truth, kind)


f.run_cases("test1_7F", [
    ("expressions evaluated", relations(), True, []),
    ("<= evaluated as <", relations({"le": "<"}),
     False, [HEADER, line("le", "true", " - const expr"), line("le", "true", " - var expr")]),
    ("|| evaluated as &&, != as ==", relations({"or": "&&", "ne": "=="}),
     False, [HEADER, line("ne", "true", " - const expr"), line("ne", "false", " - const expr"),
             line("or", "true", " - const expr"), line("ne", "true", " - var expr"),
             line("ne", "false", " - var expr"), line("or", "true", " - var expr")]),
] + [
    # Each of the 32 results wrong alone.
    ("%s's %s expression wrong - %s" % (op, truth, kind), relations(flipped=(n, suffix)),
     False, [HEADER, line(op, truth, " - %s expr" % kind)])
    for suffix, kind in (("", "const"), ("a", "var"))
    for k, (op, _, _, _) in enumerate(OPS7)
    for n, truth in ((2 * k + 1, "true"), (2 * k + 2, "false"))
], NAMES, alone=(False, [HEADER] + [line(op, "true", " - const expr") for op, _, _, _ in OPS7]
                 + [line(op, "true", " - var expr") for op, _, _, _ in OPS7]))
