"""test1_11F: the mutator inserts test1_11_call1 at test1_11_func1's
entry, call2 before its call of test1_11_func2, call3 after that call and
call4, which judges, at its exit."""
import fortran_frame as f
from fortran_frame import record

NAMES = f.Names("test1_11F", "test1_11f_globals",
                ["globalvariable11_%d" % i for i in range(1, 6)] + ["passedtest"],
                ["globalVariable11_1"] + ["globalVariable11_%d_" % i for i in range(2, 6)]
                + ["passedTest_"],
                ["test1_11f_init_globals", "test1_11_func1", "test1_11_func2"]
                + ["test1_11_call%d" % i for i in range(1, 5)])
HEADER = record("**Failed test #11 (snippets at entry,exit,call)")


def points(**moved):
    """moved: call name -> "entry", "before", "after" or "exit" instead of
    its own point."""
    where = {"test1_11_call1": "entry", "test1_11_call2": "before",
             "test1_11_call3": "after", "test1_11_call4": "exit"}
    where.update(moved)

    def instrument(m):
        sites = m.call_sites("test1_11_func1", "test1_11_func2")
        places = {"entry": lambda cb: m.at_entry("test1_11_func1", cb),
                  "before": lambda cb: [m.at_address(a, cb) for a, _ in sites],
                  "after": lambda cb: [m.at_address(b, cb) for _, b in sites],
                  "exit": lambda cb: m.at_exit("test1_11_func1", cb)}
        for routine in sorted(where):
            places[where[routine]](lambda m, routine=routine: f.fcall(m, routine))
    return instrument


f.run_cases("test1_11F", [
    ("four points", points(), True, []),
    ("entry call before the call site", points(test1_11_call1="before"),
     False, [HEADER, record("     entry snippet not called at the correct time")]),
    ("pre- and post-call calls swapped", points(test1_11_call2="after", test1_11_call3="before"),
     False, [HEADER, record("     pre call snippet not called at the correct time"),
             record("     post call snippet not called at the correct time")]),
    # The judge runs at the entry, where only the entry call has run.
    ("exit call at the entry", points(test1_11_call4="entry"),
     False, [HEADER, record("     pre call snippet not called at the correct time"),
             record("     post call snippet not called at the correct time"),
             record("     exit snippet not called at the correct time")]),
], NAMES, alone=(False, []))
