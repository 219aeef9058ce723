"""test1_29 (source objects): the mutator walks the program's source
objects and writes 1 into the flag; anything else fails silently."""
import program_analysis
import standin
import symbols
from mutatee import Checks

SYMBOLS = [
    ("test1_29_mutatee", "int (void)", "T", None, None),
    ("test1_29_func1", "int (void)", "T", "v", None),
    ("test1_29_globalVariable1", "int", "D", None, -1),
]


def session(m):
    c = Checks()
    symbols.check(m, c, SYMBOLS)
    program_analysis.run_cases(m, "test1_29", [
        ("flag 1", {}, ["Passed test #29 (Zorvan_srcObj class)"]),
        ("flag not written", {"flag": None}, []),
        ("flag 0", {"flag": 0}, []),
    ], c)
    c.done()


standin.scenario(session)
