"""The names the mutator looks up in the call and argument rows: each
function's and variable's type and initial value in the debug information,
whether it is external or file-static in the symbol table, and its symbol
name (in the C++ builds the functions carry their parameter types); and the
parameters and locals of the functions whose frames the mutator reads."""
import symbols

# name as gdb spells it, type, symbol-table binding, parameter code (None:
# a variable, or a function that keeps its plain name), initial value
SYMBOLS = [
    ("test1_1_mutatee", "int (void)", "T", None, None),
    ("test1_1_func1_1", "void (void)", "T", "v", None),
    ("test1_1_call1_1", "void (void)", "T", "v", None),
    ("'test1_1_mutatee.c'::func1_2", "void (void)", "t", "v", None),
    ("'test1_1_mutatee.c'::globalVariable1_1", "int", "b", None, 0),
    ("test1_2_func2_1", "void (void)", "T", "v", None),
    ("test1_2_call2_1", "void (int, int, char *, void *)", "T", "iiPcPv", None),
    ("'test1_2_mutatee.c'::passed", "volatile int", "B", None, 0),
    ("'test1_2_mutatee.c'::call2_1_called", "volatile int", "b", None, 0),
    ("test1_3_func3_1", "void (void)", "T", "v", None),
    ("test1_3_call3_1", "void (int, int)", "T", "ii", None),
    ("test1_3_globalVariable3_1", "int", "D", None, 31),
    ("'test1_3_mutatee.c'::passed", "int", "b", None, 0),
    ("'test1_3_mutatee.c'::inst_called", "volatile int", "b", None, 0),
    ("test1_8_func1", "int (int, int, int, int, int, int, int, int, int, int)", "T",
     "i" * 10, None),
    ("test1_8_globalVariable1", "int", "D", None, 1),
    ("test1_9_func1", "int (int, int, int, int, int, int, int, int, int, int)", "T",
     "i" * 10, None),
    ("test1_9_call1", "int (int, int, int, int, int)", "T", "i" * 5, None),
    ("'test1_9_mutatee.c'::test_failed", "int", "b", None, 0),
    ("test1_13_func1", "int (int, int, int, int, int)", "T", "i" * 5, None),
    ("test1_13_func2", "int (void)", "T", "v", None),
    ("test1_13_call1", "void (int, int, int, int, int)", "T", "i" * 5, None),
    ("test1_13_call2", "void (int)", "T", "i", None),
    ("'test1_13_mutatee.c'::globalVariable13_1", "int", "b", None, 0),
    ("test1_17_func1", "int (void)", "T", "v", None),
    ("test1_17_func2", "int (void)", "T", "v", None),
    ("'test1_17_mutatee.c'::func17_3", "void (void)", "t", "v", None),
    ("'test1_17_mutatee.c'::func17_4", "int (void)", "t", "v", None),
    ("test1_17_call1", "int (int)", "T", "i", None),
    ("test1_17_call2", "int (int)", "T", "i", None),
    ("'test1_17_mutatee.c'::globalVariable17_1", "int", "b", None, 0),
    ("'test1_17_mutatee.c'::globalVariable17_2", "int", "b", None, 0),
    ("test1_36_func1", "int (void)", "T", "v", None),
    ("test1_36_call1", "int (int, int, int, int, int, int, int, int, int, int)", "T",
     "i" * 10, None),
] + [("test1_36_globalVariable%d" % i, "int", "B", None, 0) for i in range(1, 11)]



def ints(prefix, n):
    return [("%s%d" % (prefix, i), "int") for i in range(1, n + 1)]


# function, its parameters in order, locals its own frame must hold (name,
# type): a local moved into a helper is no longer where the mutator looks
FRAMES = [
    ("test1_2_call2_1", [("arg1", "int"), ("arg2", "int"), ("arg3", "char *"),
                         ("arg4", "void *")], [("val", "unsigned long")]),
    ("test1_3_call3_1", ints("arg", 2), []),
    ("test1_8_mutatee", [], [("retval", "int")]),
    ("test1_8_func1", ints("p", 10), []),
    ("test1_9_func1", ints("p", 10), []),
    ("test1_9_call1", ints("p", 5), [("x", "int")]),
    ("test1_13_mutatee", [], [("retval", "int")]),
    ("test1_13_func1", ints("p", 5), []),
    ("test1_13_call1", ints("a", 5), []),
    ("test1_13_call2", [("ret", "int")], []),
    ("test1_17_func1", [], [("ret17_1", "int")]),
    ("test1_17_call1", [("p1", "int")], ints("a", 7)),
    ("test1_17_call2", [("p1", "int")], ints("a", 7)),
    ("test1_36_func1", [], [("failure", "int"), ("result", "int")]),
    ("test1_36_call1", ints("i", 10), []),
]


symbols.scenario(SYMBOLS, FRAMES)
