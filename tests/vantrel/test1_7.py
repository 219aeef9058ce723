"""test1_7 (relational and logical operators): at test1_7_func2's entry the
mutator inserts, for each operator, "if (true expression) var = 72" and
"if (false expression) var = 72" of constants, and the same of constVar
operands storing 74."""

import standin
import snippet_point_rows

HEADER = "**Failed** test #7 (relational operators)"
OPS = [name for name, _, _, _ in snippet_point_rows.OPS7]

CASES = [
    ("every operator", {}, ["Passed test #7 (relational operators)"]),
    # ">=" evaluated as "!=": the true case is false and the false one true.
    ("one operator wrong", {"wrong": {"ge": "!="}},
     [HEADER,
      " operator Zorvan_ge was not true when it should be - const expr",
      " operator Zorvan_ge was not false when it should be - const expr",
      " operator Zorvan_ge was not true when it should be - var expr",
      " operator Zorvan_ge was not false when it should be - var expr"]),
    # One expression wrong at a time: each of the four results is judged
    # on its own (the constVar true case by "constant pairs only").
    (">= as > in the constant pairs", {"wrong": {"ge": ">"}, "kinds": ("const",)},
     [HEADER, " operator Zorvan_ge was not true when it should be - const expr"]),
    (">= as <= in the constant pairs", {"wrong": {"ge": "<="}, "kinds": ("const",)},
     [HEADER, " operator Zorvan_ge was not false when it should be - const expr"]),
    (">= as <= in the constVar pairs", {"wrong": {"ge": "<="}, "kinds": ("var",)},
     [HEADER, " operator Zorvan_ge was not false when it should be - var expr"]),
    ("constant pairs only", {"suffixed": False},
     [HEADER] + [" operator Zorvan_%s was not true when it should be - var expr" % op
                 for op in OPS]),
    # The first result of the table alone ("<" as "==": its true constant
    # case false) and the last alone ("||" as "<=": its false constVar
    # case true).
    ("first result wrong alone", {"wrong": {"lt": "=="}, "kinds": ("const",)},
     [HEADER, " operator Zorvan_lt was not true when it should be - const expr"]),
    ("last result wrong alone", {"wrong": {"or": "<="}, "kinds": ("var",)},
     [HEADER, " operator Zorvan_or was not false when it should be - var expr"]),
]

standin.scenario(lambda m: snippet_point_rows.run_cases(m, "test1_7", CASES))
