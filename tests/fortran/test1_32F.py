"""test1_32F (recursive base tramp guard): test1_32_func2's entry
instrumentation calls test1_32_func3, whose own instrumentation calls
test1_32_func4 with 1 before and 2 after it; with the guard off both
nested calls run.  The stand-in plays func3's trampolines around its
call."""
import fortran_frame as f
from fortran_frame import record

NAMES = f.guard_names(32)
HEADER = record("**Failed** test #32 (recursive base tramp guard)")


def fails(value, why):
    return [HEADER, record("    globalVariable32_4 = ", value, ", should be 3."), record(why)]


f.run_cases("test1_32F", [
    ("guard off", f.guarded(32, (False, False)), True, []),
    ("guard left on", f.guarded(32), False, fails(0, "    Recursive guard works fine.")),
    ("pre call only", f.guarded(32, (False, True)),
     False, fails(1, "    Pre-instr recursive guard does not work.")),
    ("post call only", f.guarded(32, (True, False)),
     False, fails(2, "    Post-instr recursive guard does not work.")),
    ("nested calls with -1", f.guarded(32, (False, False), (-1, -1)),
     False, fails(-2, "    Something is really wrong.")),
    ("nested calls with 0", f.guarded(32, (False, False), (0, 0)),
     False, [record("test1_32_func4 called with value = 0 !")] * 2
     + fails(0, "    Recursive guard works fine.")),
], NAMES, alone=(False, [HEADER, record("    globalVariable32_3 = ", 0,
                                        ", should be 1 (no instrumentation got executed?)")]))
