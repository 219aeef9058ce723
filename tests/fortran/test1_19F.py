"""test1_19F: func19_1 stops itself twice; during the first stop the
mutator runs test1_19_call1 as one-time code, during the second
test1_19_call2."""
import fortran_frame as f
from fortran_frame import record

NAMES = f.Names("test1_19F", "test1_19f_globals",
                ["globalvariable19_1", "globalvariable19_2", "passedtest"],
                ["globalVariable19_1", "globalVariable19_2_", "passedTest_"],
                ["test1_19f_init_globals", "func19_1", "test1_19_call1", "test1_19_call2"],
                frames=[("func19_1", [], [("failed", "logical(kind=4)")])])
HEADER = record("**Failed test #19 (oneTimeCode)")
FIRST = record("     globalVariable19_1 contained ", -559038737, ", not 1900100 as expected")
SECOND = record("     globalVariable19_2 contained ", -559038737, ", not 1900200 as expected")


def once(routine):
    return lambda m: f.fcall(m, routine) if routine else None


f.run_cases("test1_19F", [
    ("one-time code in both stops", f.AtStops(None, once("test1_19_call1"), once("test1_19_call2")),
     True, []),
    # The second stop still comes, and the test fails.
    ("first stop left alone", f.AtStops(None, once(None), once("test1_19_call2")),
     False, [HEADER, FIRST]),
    ("second stop left alone", f.AtStops(None, once("test1_19_call1"), once(None)),
     False, [HEADER, SECOND]),
    ("calls swapped", f.AtStops(None, once("test1_19_call2"), once("test1_19_call1")),
     False, [HEADER, FIRST]),
], NAMES, alone=(False, [HEADER, FIRST, HEADER, SECOND]), stops=2)
