"""test1_17F: the mutator inserts calls of the INTEGER functions
test1_17_call1 and test1_17_call2, each given a cell holding 1, at the exits
of test1_17_func2 and test1_17_func4; their callers still get 1700100 and
1700200.  A call given 0 returns 0 instead of dividing by it."""
import fortran_frame as f
from fortran_frame import record

NAMES = f.Names("test1_17F", "test1_17f_globals",
                ["globalvariable17_1", "globalvariable17_2", "passedtest"],
                ["globalVariable17_1", "globalVariable17_2_", "passedTest_"],
                ["test1_17f_init_globals", "test1_17_func1", "test1_17_func2", "test1_17_func3",
                 "test1_17_func4", "test1_17_call1", "test1_17_call2"],
                frames=[("test1_17_func1", [], [("ret17_1", f.INT)]),
                        ("test1_17_call1", [("p1", f.INT)], f.ints("a", 7)),
                        ("test1_17_call2", [("p1", f.INT)], f.ints("a", 7))])
HEADER = record("**Failed** test case #17 (return values from func", " calls)")


def calls(arg=1, call2=True, clobber=()):
    """clobber: the functions whose return value the call's result replaces."""
    def after(func, call):
        def snippet(m):
            result = f.fcall(m, call, arg, result=True)
            if func in clobber:
                m.set_reg("eax", result & 0xffffffff)
        return snippet

    def instrument(m):
        m.at_exit("test1_17_func2", after("test1_17_func2", "test1_17_call1"))
        if call2:
            m.at_exit("test1_17_func4", after("test1_17_func4", "test1_17_call2"))
    return instrument


f.run_cases("test1_17F", [
    ("calls inserted", calls(), True, []),
    ("calls with 0", calls(arg=0), True, []),
    ("call result replaces test1_17_func2's value", calls(clobber=("test1_17_func2",)),
     False, [HEADER, record("  return value was ", 5, ", not 1700100")]),
    ("call of 0 replaces test1_17_func4's value", calls(arg=0, clobber=("test1_17_func4",)),
     False, [HEADER, record("  return value was ", 0, ", not 1700200")]),
    ("second call missing", calls(call2=False),
     False, [HEADER, record("  function test1_17_call2 was not inserted")]),
], NAMES, alone=(False, [HEADER, record("  function test1_17_call2 was not inserted")]))
