"""test1_20F: the mutator inserts calls of test1_20_call1 at arbitrary
instructions of test1_20_func2: its straight-line sums (the REAL*8 one a
chain of x87 additions) and its loop of products must come out as without
them.  gdb's inferior calls save and restore every register and the x87
stack, as the mutator's trampolines must; the failing cases write what a
trampoline that did not would leave."""
import fortran_frame as f
from fortran_frame import record

NAMES = f.Names("test1_20F", "test1_20f_globals",
                [("globalvariable20_2", f.REAL8), "globalvariable20_1", "passedtest"],
                ["globalVariable20_2_", "globalVariable20_1", "passedTest_"],
                ["test1_20f_init_globals", "func20_1", "test1_20_func2", "test1_20_call1",
                 "eq_doubles"],
                frames=[("test1_20_func2", [("int_val", f.INT), ("double_val", f.REAL8)],
                         [("tc", f.INT), ("td", f.REAL8), ("i", f.INT)]),
                        ("test1_20_call1", [], [("ta", f.INT), ("tb", f.REAL8)]),
                        ("eq_doubles", [("a", f.REAL8), ("b", f.REAL8)], []),
                        ("func20_1", [], [("int_val", f.INT), ("double_val", f.REAL8),
                                          ("ret", f.INT)])])
HEADER = record("**Failed test #20 (instrument arbitrary points)")
# The single-precision literals 176.3 and 262.4, widened.
EXPECT20_2, EXPECT_DOUBLE = 176.3000030517578, 262.3999938964844


def points(stride=9, at_exit=()):
    """Calls at every stride-th instruction of test1_20_func2 up to its
    first jump (the sums) and at three of the loop's; at_exit: C
    assignments made at its ret, after the calls there."""
    def instrument(m):
        rows = m.instructions("test1_20_func2")
        jump = min(i for i, row in enumerate(rows) if row[1].startswith("j"))
        loop = rows[jump + 1:]
        for address, _, _ in rows[:jump + 1:stride] + loop[::len(loop) // 3 + 1]:
            m.at_address(address, lambda m: f.fcall(m, "test1_20_call1"))
        if at_exit:
            def assign(m):
                for lvalue, value in at_exit:
                    f.c_write(m, lvalue(m) if callable(lvalue) else lvalue, value)
            m.at_exit("test1_20_func2", assign)
    return instrument


GV20_2 = "test1_20f_globals_.globalVariable20_2_"
f.run_cases("test1_20F", [
    ("calls at arbitrary points", points(), True, []),
    ("a call at every instruction of the sums", points(stride=1), True, []),
    # The tolerance is 0.01: the C twin's 176.29999999999998 passes.
    ("second sum of the C twin", points(at_exit=[(GV20_2, "176.29999999999998")]), True, []),
    ("second sum 0.01 away", points(at_exit=[(GV20_2, "176.3101")]),
     False, [HEADER, record("    globalVariable20_2 contained ", 176.3101, ", not ", EXPECT20_2,
                            " as expected")]),
    ("second sum 0.01 away below", points(at_exit=[(GV20_2, "176.2899")]),
     False, [HEADER, record("    globalVariable20_2 contained ", 176.2899, ", not ", EXPECT20_2,
                            " as expected")]),
    # Each of the other results wrong alone.
    ("first member wrong", points(at_exit=[("test1_20f_globals_.globalVariable20_1", 124)]),
     False, [HEADER, record("    globalVariable20_1 contained ", 124, ", not ", 123,
                            " as expected")]),
    ("integer sum stored wrong", points(at_exit=[(lambda m: "*(int *)%d" % m.arg(0), 286)]),
     False, [HEADER, record("    int_val contained ", 286, ", not ", 287, " as expected")]),
    ("double sum stored wrong", points(at_exit=[(lambda m: "*(double *)%d" % m.arg(1), "300.5")]),
     False, [HEADER, record("    double_val contained", 300.5, ", not ", EXPECT_DOUBLE,
                            " as expected")]),
    ("loop result disturbed", points(at_exit=[("$eax", 5)]),
     False, [HEADER, record("    ret contained ", 5, ", not 1088896211 as", " expected")]),
    ("sums stored wrong", points(at_exit=[(lambda m: "*(int *)%d" % m.arg(0), 286),
                                          (lambda m: "*(double *)%d" % m.arg(1), "300.5")]),
     False, [HEADER, record("    int_val contained ", 286, ", not ", 287, " as expected"),
             record("    double_val contained", 300.5, ", not ", EXPECT_DOUBLE, " as expected")]),
], NAMES, alone=(False, [HEADER,
                         record("    globalVariable20_1 contained ", -559038737, ", not ", 123,
                                " as expected"),
                         record("    globalVariable20_2 contained ", 0.0, ", not ", EXPECT20_2,
                                " as expected")]))
