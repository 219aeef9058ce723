"""The names the mutator looks up in the replacement, variable-access and
analysis rows: each function's and variable's type and initial value in
the debug information, its binding and symbol name in the symbol table
(C++ builds: the tests' helpers carry their parameter types), the members
of the structure types and the locals of the frames the mutator reads."""
import os
import sys

import standin
import symbols
from mutatee import Checks

CXX = "_cxx_" in os.path.basename(sys.argv[1])


def tag(name):
    """How gdb spells a structure type declared with a tag only."""
    return name if CXX else "struct " + name


def ints(fmt, numbers, binding, initial):
    return [(fmt % n, "int", binding, None, initial) for n in numbers]


VOID = ("void (void)", "T", "v", None)
VERIFY = "void (const char *, int, int)"

SYMBOLS = [
    ("test1_%d_mutatee" % n, "int (void)", "T", None, None)
    for n in (18, 21, 22, 23, 24, 26, 27, 28, 30, 33, 34, 38, 39)
] + [
    ("test1_18_globalVariable1", "int", "D", None, 42),
    ("test1_18_func1", "int (void)", "T", "v", None),

    ("'test1_22_mutatee.c'::libNameA", "const char *", "d", None, None),
    ("'test1_22_mutatee.c'::unused", "volatile int", "b", None, 0),
    ("loadDynamicLibrary", "void *(char *)", "T", None, None),
    ("getFuncFromDLL", "void *(void *, char *)", "T", None, None),
] + [("test1_22_call%d" % n, "int (int)", "T", "i", None) for n in (1, 2, 3, 7)] + [

    ("test1_23_shadowVariable1", "int", "D", None, 2300010),
    ("test1_23_shadowVariable2", "int", "D", None, 2300020),
    ("test1_23_globalVariable1", "int", "D", None, 2300000),
    ("'test1_23_mutatee.c'::globalShadowVariable23_1", "int", "d", None, -559038737),
    ("'test1_23_mutatee.c'::globalShadowVariable23_2", "int", "d", None, -559038737),
    ("'test1_23_mutatee.c'::test_failed", "int", "b", None, 0),
    ("test1_23_call1",) + VOID, ("test1_23_call2",) + VOID,
    ("'test1_23_mutatee.c'::verifyScalarValue23", VERIFY, "t", "PKcii", None),

    ("test1_24_globalVariable1", "int [100]", "B", None, None),
    ("test1_24_globalVariable2", "int", "D", None, 53),
    ("test1_24_globalVariable4", "int", "D", None, 83),
] + ints("test1_24_globalVariable%d", (3, 5, 6, 7, 9), "B", 0) + [
    ("test1_24_globalVariable8", "int [10][15]", "B", None, None),
    ("'test1_24_mutatee.c'::test_failed", "int", "b", None, 0),
    ("test1_24_call1",) + VOID,
    ("'test1_24_mutatee.c'::call24_2", "void (void)", "t", "v", None),
    ("'test1_24_mutatee.c'::verifyValue24", "void (const char *, int *, int, int)", "t", "PKcPiii", None),
    ("'test1_24_mutatee.c'::verifyScalarValue24", VERIFY, "t", "PKcii", None),
    ("'test1_24_mutatee.c'::verifyValue",
     "int (const char *, int *, int, int, const char *, const char *)", "t", "PKcPiiiS0_S0_",
     None),

    ("test1_26_globalVariable1", tag("struct26_2"), "B", None, None),
] + ints("test1_26_globalVariable%d", range(2, 14), "D", 26000000) + [
    ("'test1_26_mutatee.c'::failed_test", "int", "b", None, 0),
    ("test1_26_call1",) + VOID,
    ("'test1_26_mutatee.c'::call26_2", "void (void)", "t", "v", None),
    ("'test1_26_mutatee.c'::verifyScalarValue26", VERIFY, "t", "PKcii", None),

    ("test1_27_dummy1", "test1_27_type1", "B", None, None),
    ("test1_27_dummy2", "test1_27_type2", "B", None, None),
    ("test1_27_dummy3", "test1_27_type3", "B", None, None),
    ("test1_27_dummy4", "test1_27_type4", "B", None, None),
    ("test1_27_globalVariable1", "int", "D", None, -1),
    ("test1_27_globalVariable5", "int [10]", "D", None, None),
    ("test1_27_globalVariable6", "int [10]", "D", None, None),
    ("test1_27_globalVariable7", "float [10]", "D", None, None),
    ("test1_27_globalVariable8", "float [12]", "B", None, None),

    ("test1_28_globalVariable1", "char [56]", "B", None, None),
    ("temp", tag("test1_28_struct2") + " *", "B", None, 0),
] + ints("test1_28_globalVariable%d", range(2, 9), "D", 28000000) + [
    ("'test1_28_mutatee.c'::test_failed", "int", "b", None, 0),
    ("test1_28_call1",) + VOID,
    ("'test1_28_mutatee.c'::verifyScalarValue28", VERIFY, "t", "PKcii", None),

    ("test1_30_globalVariable7", "unsigned long", "D", None, 78),
] + [("test1_30_globalVariable%d" % n, "unsigned long", "B", None, 0) for n in (3, 4, 5, 6, 8, 9)] + [
    ("'test1_30_mutatee.c'::globalVariable30_1", "unsigned long", "b", None, 0),
    ("'test1_30_mutatee.c'::globalVariable30_2", "unsigned long", "b", None, 0),
    ("test1_30_call1",) + VOID,
    ("'test1_30_mutatee.c'::func30_2", "void (void)", "t", "v", None),

    ("test1_33_globalVariable1", "int", "D", None, -1),
    ("global33_2", "int", "B", None, 0),
    ("test1_33_func2", "void (int)", "T", "i", None),
    ("test1_33_func3", "int (int)", "T", "i", None),

    ("test1_34_func2",) + VOID,

    ("'test1_38_mutatee.c'::globalVariable38_1", "int", "b", None, 0),
    ("test1_38_globalVariable2", "int", "D", None, -1),
    ("test1_38_call1",) + VOID,
] + [("'test1_38_mutatee.c'::funCall38_%d" % n, "void (void)", "t", "v", None) for n in range(1, 8)] + [

    ("test1_39_passed", "int", "D", None, -1),
    ("test1_39_func1",) + VOID,
]

INT = "int"
S26_1 = [("field1", INT), ("field2", INT)]
S26_2 = S26_1 + [("field3", "int [10]"), ("field4", tag("struct26_1"))]

# a variable, then the members of its (typedef-stripped) structure type
# with its tag
MEMBERS = [
    ("test1_26_globalVariable1", "struct26_2", S26_2),
    ("test1_26_globalVariable1.field4", "struct26_1", S26_1),
    ("test1_27_dummy1", "test1_27_type1_t", [("field27_11", INT), ("field27_12", "float")]),
    ("test1_27_dummy2", "test1_27_type2_t", [("field27_21", INT), ("field27_22", "float")]),
    ("test1_27_dummy3", "test1_27_type3_t", [("field3", "int [10]"), ("field4", tag("struct26_2"))]),
    ("test1_27_dummy4", "test1_27_type4_t", [("field3", "int [10]"), ("field4", tag("struct26_2"))]),
    ("test1_27_dummy3.field4", "struct26_2", S26_2),
    ("*temp", "test1_28_struct2",
     S26_1 + [("field3", "int [10]"), ("field4", tag("test1_28_struct1"))]),
]

# function, its parameters in order, locals its own frame must hold
FRAMES = [
    ("test1_22_mutatee", [], [("retval", INT), ("call22_5", "call_type"),
                              ("call22_6", "call_type"), ("handleA", "void *"),
                              ("dlopenName", "char [128]"), ("result", INT)]),
    ("loadDynamicLibrary", [("name", "char *")], [("dlopenMode", INT)]),
    ("getFuncFromDLL", [("libhandle", "void *"), ("func_name", "char *")], []),
    ("test1_23_call1", [], [("localVariable23_1", INT), ("test1_23_shadowVariable1", INT),
                            ("test1_23_shadowVariable2", INT)]),
    ("test1_24_call1", [], [("i", "unsigned int"), ("localVariable24_1", "int [100]")]),
    ("test1_26_call1", [], [("i", INT), ("localVariable26_1", tag("struct26_2"))]),
    ("test1_28_call1", [], [("i", INT), ("j", INT)]),
    ("test1_34_func2", [], [("i", INT), ("j", INT), ("k", INT)]),
    ("test1_38_call1", [], [("i", INT), ("j", INT), ("k", INT), ("m", INT)]),
]


def members(m, expr):
    import gdb
    t = gdb.parse_and_eval(expr).type.strip_typedefs()
    return t.tag, [(f.name, str(f.type)) for f in t.fields()]


def session(m):
    c = Checks()
    symbols.check(m, c, SYMBOLS)
    symbols.check_frames(c, FRAMES)
    for expr, name, fields in MEMBERS:
        c.equal(members(m, expr), (name, fields), "%s: type" % expr)
    c.equal(m.cmd("ptype call_type").strip(), "type = int (*)(int)", "call_type")
    c.equal(m.string("'test1_22_mutatee.c'::libNameA"), "libtestA.so", "libNameA")
    c.equal([m.read("test1_27_globalVariable%d[%d]" % (n, i)) for n in (5, 6, 7) for i in range(10)],
            list(range(10)) * 3, "test1_27's arrays hold 0 to 9")
    c.equal([m.read("test1_27_globalVariable8[%d]" % i) for i in range(12)], [0] * 12,
            "test1_27_globalVariable8 is zero")
    c.equal(m.read("sizeof(*temp)"), 56, "the structure over the buffer is its size")
    c.equal(m.addr("test1_28_globalVariable1") % 4, 0, "the buffer is aligned for ints")
    c.done()


standin.scenario(session)
