"""test1_9F: the mutator inserts at the entry of test1_9_func1 a call of
test1_9_call1 with 91 to 95; the ten arguments, heap cells holding 1 to 10,
must come through as they were.  A wrong inserted call is reported by
test1_9_call1 alone."""
import fortran_frame as f
from fortran_frame import record

NAMES = f.Names("test1_9F", "test1_9f_globals", ["passedtest"], ["passedTest_"],
                ["test1_9_func1", "test1_9_call1"],
                frames=[("test1_9_func1", f.ints("p", 10), []),
                        ("test1_9_call1", f.ints("p", 5),
                         [("x", f.INT)])])
HEADER = record("**Failed** test #9 (preserve registers - funcCall)")


def call(*args, disturb=None):
    def at_entry(m):
        f.fcall(m, "test1_9_call1", *args)
        if disturb:
            f.c_write(m, "*(int *)%d" % m.arg(disturb[0]), disturb[1])
    return lambda m: m.at_entry("test1_9_func1", at_entry)


f.run_cases("test1_9F", [
    ("call inserted", call(91, 92, 93, 94, 95), True, []),
    # The call's own header and line; test1_9_func1 then writes nothing.
    ("fifth call argument wrong", call(91, 92, 93, 94, 96),
     False, [HEADER, record("\tcall9_1 parameter 5 is ", 96, " not 95")]),
    ("second argument disturbed", call(91, 92, 93, 94, 95, disturb=(1, 0)),
     False, [HEADER, record("\tparameter #2 is ", 0, " not 2")]),
] + [
    # Each of the ten parameters judged alone.
    ("argument %d disturbed" % (k + 1), call(91, 92, 93, 94, 95, disturb=(k, 0)),
     False, [HEADER, record("\tparameter #%d is " % (k + 1), 0, " not %d" % (k + 1))])
    for k in range(10)
], NAMES, alone=(True, []),
   extra=f.allocation_failure("test1_9F", ["**Failed** test1_9F: error allocating memory"],
                                "test1_9_func1", 10, 4))
