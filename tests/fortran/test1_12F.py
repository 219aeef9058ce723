"""test1_12F: the mutator inserts a call of test1_12_call1 into
test1_12_func2, which func12_1 calls before and after its self-stop, and
removes the call during the stop; the call must have run once."""
import fortran_frame as f
from fortran_frame import record

NAMES = f.Names("test1_12F", "globals", ["globalvariable12_1", "passedtest"],
                ["globalVariable12_1", "passedTest_"],
                ["init_globals", "func12_1", "test1_12_func2", "test1_12_call1"],
                frames=[("test1_12_func2", [], [("integerfoo", f.INT)])])
HEADER = record("**Failed test #12 (insert/remove and malloc/free)")


def failed(value):
    return [HEADER, record("TARVO: #12 failed because globalVariable12_1 = ", value)]


def inserted(remove=True):
    points = []

    def insert(m):
        points.append(m.at_entry("test1_12_func2", lambda m: f.fcall(m, "test1_12_call1")))

    def during_stop(m):
        if remove:
            points.pop().delete()
    return f.AtStops(insert, during_stop)


f.run_cases("test1_12F", [
    ("inserted, removed during the stop", inserted(), True, []),
    ("never removed", inserted(remove=False), False, failed(2)),
], NAMES, alone=(False, failed(0)), stops=1)
