"""test1_31F (non-recursive base tramp guard): test1_31_func2's entry
instrumentation calls test1_31_func3, whose own instrumentation would call
test1_31_func4 with 1 before and 2 after it; with the guard in force
neither nested call runs.  The stand-in plays func3's trampolines around
its call, running each nested call only where the guard is off."""
import fortran_frame as f
from fortran_frame import record

NAMES = f.guard_names(31)
HEADER = record("**Failed** test #31 (non-recursive base tramp guard)")


def fails(value, why):
    return [HEADER, record("    globalVariable31_4 = ", value, ", should be 0."), record(why)]


f.run_cases("test1_31F", [
    ("guard in force", f.guarded(31), True, []),
    ("pre guard broken", f.guarded(31, (False, True)),
     False, fails(1, "    Pre-instr recursive guard does not work.")),
    ("post guard broken", f.guarded(31, (True, False)),
     False, fails(2, "    Post-instr recursive guard does not work.")),
    ("no guard", f.guarded(31, (False, False)),
     False, fails(3, "    None of the recursive guards work.")),
    ("nested calls with other values", f.guarded(31, (False, False), (2, 3)),
     False, fails(5, "    Something is really wrong.")),
    # func4 warns about 0 and adds nothing.
    ("nested calls with 0", f.guarded(31, (False, False), (0, 0)),
     True, [record("test1_31_func4 called with calue = 0 !")] * 2),
], NAMES, alone=(False, [HEADER, record("    globalVariable31_3 = ", 0,
                                        ", should be 1 (no instrumentation got exectued?)")]))
