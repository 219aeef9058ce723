"""The names the mutator looks up in the call and argument rows: each
function's and variable's type and initial value in the debug information,
whether it is external or file-static in the symbol table, and its symbol
name (in the C++ builds the functions carry their parameter types)."""
import os
import subprocess

import standin
from mutatee import Checks

# name as gdb spells it, type, symbol-table binding, parameter code (None:
# a variable, or a function that keeps its plain name), initial value
SYMBOLS = [
    ("test1_1_mutatee", "int (void)", "T", None, None),
    ("test1_1_func1_1", "void (void)", "T", "v", None),
    ("test1_1_call1_1", "void (void)", "T", "v", None),
    ("'test1_1.c'::func1_2", "void (void)", "t", "v", None),
    ("'test1_1.c'::globalVariable1_1", "int", "b", None, 0),
    ("test1_2_func2_1", "void (void)", "T", "v", None),
    ("test1_2_call2_1", "void (int, int, char *, void *)", "T", "iiPcPv", None),
    ("'test1_2.c'::passed", "volatile int", "B", None, 0),
    ("'test1_2.c'::call2_1_called", "volatile int", "b", None, 0),
    ("test1_3_func3_1", "void (void)", "T", "v", None),
    ("test1_3_call3_1", "void (int, int)", "T", "ii", None),
    ("test1_3_globalVariable3_1", "int", "D", None, 31),
    ("'test1_3.c'::passed", "int", "b", None, 0),
    ("'test1_3.c'::inst_called", "volatile int", "b", None, 0),
    ("test1_8_func1", "int (int, int, int, int, int, int, int, int, int, int)", "T",
     "i" * 10, None),
    ("test1_8_globalVariable1", "int", "D", None, 1),
    ("test1_9_func1", "int (int, int, int, int, int, int, int, int, int, int)", "T",
     "i" * 10, None),
    ("test1_9_call1", "int (int, int, int, int, int)", "T", "i" * 5, None),
    ("'test1_9.c'::test_failed", "int", "b", None, 0),
    ("test1_13_func1", "int (int, int, int, int, int)", "T", "i" * 5, None),
    ("test1_13_func2", "int (void)", "T", "v", None),
    ("test1_13_call1", "void (int, int, int, int, int)", "T", "i" * 5, None),
    ("test1_13_call2", "void (int)", "T", "i", None),
    ("'test1_13.c'::globalVariable13_1", "int", "b", None, 0),
    ("test1_17_func1", "int (void)", "T", "v", None),
    ("test1_17_func2", "int (void)", "T", "v", None),
    ("'test1_17.c'::func17_3", "void (void)", "t", "v", None),
    ("'test1_17.c'::func17_4", "int (void)", "t", "v", None),
    ("test1_17_call1", "int (int)", "T", "i", None),
    ("test1_17_call2", "int (int)", "T", "i", None),
    ("'test1_17.c'::globalVariable17_1", "int", "b", None, 0),
    ("'test1_17.c'::globalVariable17_2", "int", "b", None, 0),
    ("test1_36_func1", "int (void)", "T", "v", None),
    ("test1_36_call1", "int (int, int, int, int, int, int, int, int, int, int)", "T",
     "i" * 10, None),
] + [("test1_36_globalVariable%d" % i, "int", "B", None, 0) for i in range(1, 11)]


def symbol(name, binding, params, cxx):
    """The symbol-table name: g++ mangles functions with their parameters
    and gives file-static variables an internal-linkage name."""
    plain = name.split("::")[-1]
    if not cxx:
        return plain
    local = "L" if binding.islower() else ""
    if params is not None:
        return "_Z%s%d%s%s" % (local, len(plain), plain, params)
    return "_ZL%d%s" % (len(plain), plain) if local else plain


def session(m):
    c = Checks()
    cxx = "_cxx_" in os.path.basename(m.program)
    nm = subprocess.run(["nm", m.program], capture_output=True, text=True, check=True).stdout
    table = {}
    for line in nm.splitlines():
        parts = line.split()
        if len(parts) == 3:
            table.setdefault(parts[2], set()).add(parts[1])
    m.cmd("file " + m.program)
    for name, typ, binding, params, initial in SYMBOLS:
        c.equal(m.cmd("whatis " + name).strip(), "type = " + typ, "%s: type" % name)
        sym = symbol(name, binding, params, cxx)
        got = table.get(sym, set())
        # An initialised variable with value 0 may sit in .bss or .data.
        want = {binding, {"b": "d", "B": "D"}.get(binding, binding)} if initial == 0 else {binding}
        c.check(got & want, "%s: symbol %s bound %s" % (name, sym, binding), "nm: %r" % got)
        if initial is not None:
            c.equal(m.read(name), initial, "%s: initial value" % name)
    c.done()


standin.scenario(session)
