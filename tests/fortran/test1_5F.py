"""test1_5F: at test1_5_func2's entry the mutator's if-without-else
snippets store 52 into the first member under a false condition (so not at
all) and 53 into the second under a true one."""
import fortran_frame as f
from fortran_frame import record

NAMES = f.Names("test1_5F", "test1_5f_globals",
                ["test1_5_globalvariable5_1", "test1_5_globalvariable5_2", "passedtest"],
                ["test1_5_globalVariable5_1_", "test1_5_globalVariable5_2_", "passedTest_"],
                ["test1_5f_init_globals", "test1_5_func1", "test1_5_func2"],
                frames=[("test1_5_func2", [], [("integerfoo", f.INT)])])
HEADER = record("**Failed** test #5 (if w.o. else)")


def ifs(first="1 > 2", second="2 > 1"):
    def snippet(m):
        with f.in_c(m):
            if m.read(first):
                m.write("test1_5f_globals_.test1_5_globalVariable5_1_", 52)
            if m.read(second):
                m.write("test1_5f_globals_.test1_5_globalVariable5_2_", 53)
    return lambda m: m.at_entry("test1_5_func2", snippet)


NOT_TRUE = [record("      condition not executed for true"),
            record("\t\tglobalVariable5_2 = ", 51)]
f.run_cases("test1_5F", [
    ("false and true condition", ifs(), True, []),
    ("false condition taken", ifs(first="2 > 1"),
     False, [HEADER, record("      condition executed for false"),
             record("\t\tglobalVariable5_1 = ", 52)]),
    ("true condition not taken", ifs(second="1 > 2"), False, [HEADER] + NOT_TRUE),
], NAMES, alone=(False, [HEADER] + NOT_TRUE))
