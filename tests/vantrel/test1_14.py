"""test1_14 (replace/remove function call): in test1_14_func1 the mutator
replaces the call of test1_14_func2 by one of test1_14_call1, removes the
call of test1_14_func3, and replaces the call of test1_14_func4 by a call
of another module's function that stores 2 through the same pointer (the
stand-in plays that function).  Each call left alone shows in its line."""
import relocation_call_sites
import standin
import symbols
from mutatee import Checks

HEADER = "**Failed test #14 (replace/remove function call)"
NOT_REPLACED = "    call to test1_14_func2() was not replaced"
NOT_REMOVED = "    call to test1_14_func3() was not removed"
NOT_INTER = "    call to test1_14_func4() was not inter-module replaced: %d instead of 2"

SYMBOLS = [
    ("test1_14_mutatee", "int (void)", "T", None, None),
    ("test1_14_func1", "int (void)", "T", "v", None),
    ("test1_14_func2", "void (void)", "T", "v", None),
    ("test1_14_func3", "void (void)", "T", "v", None),
    ("test1_14_func4", "void (int *)", "T", "Pi", None),
    ("test1_14_call1", "void (void)", "T", "v", None),
] + [("'test1_14_mutatee.c'::globalVariable14_%d" % i, "int", "b", None, 0) for i in (1, 2, 3)]


def session(m):
    c = Checks()
    symbols.check(m, c, SYMBOLS)
    relocation_call_sites.run_cases(m, "test1_14", [
        ("replaced, removed, replaced by another module's", {},
         ["Passed test #14 (replace/remove function call)"]),
        ("nothing done", {"replace": False, "remove": False, "stored": None},
         [HEADER, NOT_REPLACED, NOT_REMOVED, NOT_INTER % 3]),
        ("func2's call left", {"replace": False}, [HEADER, NOT_REPLACED]),
        ("func3's call left", {"remove": False}, [HEADER, NOT_REMOVED]),
        ("func4's call left", {"stored": None}, [HEADER, NOT_INTER % 3]),
        ("the other module stores 5", {"stored": 5}, [HEADER, NOT_INTER % 5]),
    ], c)
    c.done()


standin.scenario(session)
