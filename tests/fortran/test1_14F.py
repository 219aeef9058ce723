"""test1_14F: in test1_14_func1 the mutator replaces the call of
test1_14_func2 by one of test1_14_call1, removes the call of
test1_14_func3 and replaces the call of test1_14_func4 (given the fourth
member by reference) by one that stores 2 into its argument; the stand-in
plays that routine of another module by writing through the argument."""
import fortran_frame as f
from fortran_frame import record

NAMES = f.Names("test1_14F", "test1_14f_globals",
                ["globalvariable14_1", "globalvariable14_2", "passedtest", "globalvariable14_3"],
                ["globalVariable14_1", "globalVariable14_2_", "passedTest_"],
                ["test1_14f_init_globals", "test1_14_func1", "test1_14_func2", "test1_14_func3",
                 "test1_14_func4", "test1_14_call1"],
                frames=[("test1_14_func1", [], [("kludge", f.INT)]),
                        ("test1_14_func4", [("p1", f.INT)], [])])
HEADER = record("**Failed test #14 (replace/remove function call)")


def calls(replace2=True, remove3=True, replace4=True):
    def instead(m, site_after, action):
        action(m)
        m.set_reg("eip", site_after)

    def instrument(m):
        for callee, done, action in (
                ("test1_14_func2", replace2, lambda m: f.fcall(m, "test1_14_call1")),
                ("test1_14_func3", remove3, lambda m: None),
                ("test1_14_func4", replace4,
                 lambda m: f.c_write(m, "*(int *)%d" % m.arg(0), 2))):
            if done:
                for address, after in m.call_sites("test1_14_func1", callee):
                    m.at_address(address, lambda m, after=after, action=action:
                                 instead(m, after, action), argbase=0)
    return instrument


REPLACED2 = record("     call to test1_14_func2() was not replaced")
REMOVED3 = record("     call to test1_14_func3() was not removed")
REPLACED4 = record("     call to test1_14_func4() was not replaced")
f.run_cases("test1_14F", [
    ("calls replaced and removed", calls(), True, []),
    ("func3 still called", calls(remove3=False), False, [HEADER, REMOVED3]),
    ("func2 and func4 still called", calls(replace2=False, replace4=False),
     False, [HEADER, REPLACED2, REPLACED4]),
    # Each call left alone by itself.
    ("func2 still called", calls(replace2=False), False, [HEADER, REPLACED2]),
    ("func4 still called", calls(replace4=False), False, [HEADER, REPLACED4]),
], NAMES, alone=(False, [HEADER, REPLACED2, REMOVED3, REPLACED4]))
