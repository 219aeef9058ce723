"""test1_8F: an expression snippet at the entry of test1_8_func1 stores 676
into the common member; the ten arguments, heap cells holding 1 to 10, must
come through as they were.  The failing case overwrites one cell, standing
for a snippet that does not preserve what it touches."""
import fortran_frame as f
from fortran_frame import record

NAMES = f.Names("test1_8F", "test1_8f_globals", ["test1_8_globalvariable1", "passedtest"],
                ["test1_8_globalVariable1_", "passedTest_"],
                ["test1_8f_init_globals", "test1_8_func1"],
                frames=[("test1_8_func1", f.ints("p", 10), [])])


def snippet(disturb=None):
    def at_entry(m):
        f.c_write(m, "test1_8f_globals_.test1_8_globalVariable1_", 676)
        if disturb:
            k, value = disturb
            f.c_write(m, "*(int *)%d" % m.arg(k), value)
    return lambda m: m.at_entry("test1_8_func1", at_entry)


f.run_cases("test1_8F", [
    ("expression at the entry", snippet(), True, []),
    ("third argument disturbed", snippet((2, 0)),
     False, [record("**Failed** test #8 (preserve registers - expr)"),
             record("    parameter #3 is ", 0, " not 3")]),
    ("last argument disturbed", snippet((9, -1)),
     False, [record("**Failed** test #8 (preserve registers - expr)"),
             record("    parameter #10 is ", -1, " not 10")]),
] + [
    # Each of the ten parameters judged alone.
    ("argument %d disturbed" % (k + 1), snippet((k, 0)),
     False, [record("**Failed** test #8 (preserve registers - expr)"),
             record("    parameter #%d is " % (k + 1), 0, " not %d" % (k + 1))])
    for k in range(10)
], NAMES, alone=(True, []),
   extra=f.allocation_failure("test1_8F", ["**Failed** test1_8F: memory allocation error"],
                                "test1_8_func1", 10, 4))
