"""The names the mutator looks up in the shared-library-variable and
parameter rows: types and initial values in the debug information, binding
and symbol name in the symbol table, and the parameters it rewrites."""
import symbols

LONG8 = "void (long, long, long, long, long, long, long, long)"

# name as gdb spells it, type, binding, parameter code, initial value
SYMBOLS = [
    ("snip_ref_shlib_var_mutatee", "int (void)", "T", None, None),
    ("gv_srsv1", "volatile int", "B", None, 0),
    ("gv_srsv2", "volatile long", "B", None, 0),
    ("gv_srsv3", "volatile char", "B", None, 0),
    ("gv_srsv4", "volatile char *", "B", None, 0),
    ("gv_srsv5", "volatile float", "B", None, 0),
    ("gv_srsv6", "volatile double", "B", None, 0),
    ("srsv1", "int (int)", "T", "i", None),
    ("snip_change_shlib_var_mutatee", "int (void)", "T", None, None),
    ("gv_scsv1", "volatile int", "B", None, 0),
    ("'snip_change_shlib_var_mutatee.c'::_unused", "volatile int", "b", None, 0),
    ("scsv1", "int (int)", "T", "i", None),
    ("test_write_param_mutatee", "int (void)", "T", None, None),
    ("'test_write_param_mutatee.c'::test_passed", "int", "d", None, 1),
    ("test_write_param_call1", LONG8, "T", "l" * 8, None),
    ("test_write_param_call2", LONG8, "T", "l" * 8, None),
    ("test_write_param_call3", "int (void)", "T", "v", None),
    ("test_write_param_call4", "int (void)", "T", "v", None),
    ("test_write_param_func", "int (void)", "T", "v", None),
]

FRAMES = [
    ("srsv1", [("x", "int")], []),
    ("scsv1", [("x", "int")], []),
    ("snip_ref_shlib_var_mutatee", [], [("failed", "int"), ("dont_care", "int")]),
    ("snip_change_shlib_var_mutatee", [], [("dont_care", "int")]),
] + [("test_write_param_call%d" % k, [("p%d" % i, "long") for i in range(1, 9)], [])
     for k in (1, 2)]

symbols.scenario(SYMBOLS, FRAMES)
