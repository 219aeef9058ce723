"""test1_11F: the mutator inserts test1_11_call1 at test1_11_func1's
entry, call2 before its call of test1_11_func2, call3 after that call and
call4, which judges, at its exit."""
import fortran_frame as f
from fortran_frame import record
from snippet_point_rows import instrument_test1_11

NAMES = f.Names("test1_11F", "test1_11f_globals",
                ["globalvariable11_%d" % i for i in range(1, 6)] + ["passedtest"],
                ["globalVariable11_1"] + ["globalVariable11_%d_" % i for i in range(2, 6)]
                + ["passedTest_"],
                ["test1_11f_init_globals", "test1_11_func1", "test1_11_func2"]
                + ["test1_11_call%d" % i for i in range(1, 5)])
HEADER = record("**Failed test #11 (snippets at entry,exit,call)")


def points(**moved):
    """The calls at their points, or those in `moved` (call name ->
    "entry", "before", "after" or "exit") elsewhere, called as Fortran
    routines."""
    return lambda m: instrument_test1_11(m, moved, callee="test1_11_func2",
                                         call=lambda m, routine: f.fcall(m, routine))


f.run_cases("test1_11F", [
    ("four points", points(), True, []),
    ("entry call before the call site", points(test1_11_call1="before"),
     False, [HEADER, record("     entry snippet not called at the correct time")]),
    ("pre- and post-call calls swapped", points(test1_11_call2="after", test1_11_call3="before"),
     False, [HEADER, record("     pre call snippet not called at the correct time"),
             record("     post call snippet not called at the correct time")]),
    # One call out of its place at a time, before or after it: each flag
    # is judged alone.
    ("pre-call call at the entry", points(test1_11_call2="entry"),
     False, [HEADER, record("     pre call snippet not called at the correct time")]),
    ("post-call call before the call site", points(test1_11_call3="before"),
     False, [HEADER, record("     post call snippet not called at the correct time")]),
    ("post-call call at the exit", points(test1_11_call3="exit"),
     False, [HEADER, record("     post call snippet not called at the correct time")]),
    ("exit call after the call site", points(test1_11_call4="after"),
     False, [HEADER, record("     exit snippet not called at the correct time")]),
    # The judge runs at the entry, where only the entry call has run.
    ("exit call at the entry", points(test1_11_call4="entry"),
     False, [HEADER, record("     pre call snippet not called at the correct time"),
             record("     post call snippet not called at the correct time"),
             record("     exit snippet not called at the correct time")]),
], NAMES, alone=(False, []))
