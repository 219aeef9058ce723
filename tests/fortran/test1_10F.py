"""test1_10F: the mutator inserts calls of test1_10_call1, call2 and call3
at test1_10_func1's entry; they must run in the order of insertion, each
advancing the turn counter only in its own turn."""
import fortran_frame as f
from fortran_frame import record

NAMES = f.Names("test1_10F", "test1_10f_globals",
                ["globalvariable10_%d" % i for i in range(1, 5)] + ["passedtest"],
                ["globalVariable10_%d_" % i for i in range(1, 5)] + ["passedTest_"],
                ["test1_10f_init_globals", "test1_10_func1", "test1_10_call1", "test1_10_call2",
                 "test1_10_call3"])
HEADER = record("**Failed test #10 (insert snippet order)")
C1, C2, C3 = "test1_10_call1", "test1_10_call2", "test1_10_call3"


def calls(*order, counter=None, cleared=None):
    """counter: a value the mutator writes into the turn counter after them;
    cleared: the number of a flag (1 to 3) it sets back to 0."""
    def snippet(m):
        for routine in order:
            f.fcall(m, routine)
        if counter is not None:
            f.c_write(m, "test1_10f_globals_.globalVariable10_4_", counter)
        if cleared is not None:
            f.c_write(m, "test1_10f_globals_.%s" % NAMES.view[cleared - 1], 0)
    return lambda m: m.at_entry("test1_10_func1", snippet)


f.run_cases("test1_10F", [
    ("inserted order", calls(C1, C2, C3), True, []),
    # A call past its turn changes nothing either (call3's turn is the last).
    ("call2 and call1 again after their turns", calls(C1, C2, C3, C2, C1), True, []),
    # call2 out of turn changes nothing, call1 takes its turn, call3 then
    # finds the counter at 1.
    ("call2 first", calls(C2, C1, C3),
     False, [HEADER, record("     call10_2 was not called second"),
             record("     call10_3 was not called third")]),
    ("every flag set, counter overwritten", calls(C1, C2, C3, counter=4), False, [HEADER]),
] + [
    # One flag lost, all else right: each flag is judged alone.
    ("call10_%d's flag cleared" % n, calls(C1, C2, C3, cleared=n),
     False, [HEADER, record("     call10_%d was not called %s" % (n, turn))])
    for n, turn in ((1, "first"), (2, "second"), (3, "third"))
], NAMES, alone=(False, [HEADER, record("     call10_1 was not called first"),
                         record("     call10_2 was not called second"),
                         record("     call10_3 was not called third")]))
