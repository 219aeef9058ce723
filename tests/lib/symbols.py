"""The names that the mutator looks up in a group mutatee: each function's
and variable's type and initial value in the debug information, whether it
is external or file-static in the symbol table, and its symbol name (in the
C++ builds functions carry their parameter types).

A row is (name as gdb spells it, type, symbol-table binding as nm prints
it, parameter code or None, initial value or None).  The parameter code is
the mangled parameter list of a function with C++ linkage; None stands for
a variable or a function that keeps its plain name.  A binding of None
skips the symbol-table check (a static local, whose symbol name is the
compiler's own)."""

import os
import subprocess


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


def check(m, c, rows):
    """Check every row against the program's debug information (through the
    stand-in's gdb) and its full symbol table (nm), into the Checks c."""
    cxx = "_cxx_" in os.path.basename(m.program)
    nm = subprocess.run(["nm", m.program], capture_output=True, text=True, check=True).stdout
    table = {}
    for line in nm.splitlines():
        parts = line.split()
        if len(parts) == 3:
            table.setdefault(parts[2], set()).add(parts[1])
    m.cmd("file " + m.program)
    for name, typ, binding, params, initial in rows:
        c.equal(m.cmd("whatis " + name).strip(), "type = " + typ, "%s: type" % name)
        if binding is not None:
            sym = symbol(name, binding, params, cxx)
            got = table.get(sym, set())
            # An initialised variable with value 0 may sit in .bss or .data.
            want = ({binding, {"b": "d", "B": "D"}.get(binding, binding)} if initial == 0
                    else {binding})
            c.check(got & want, "%s: symbol %s bound %s" % (name, sym, binding), "nm: %r" % got)
        if initial is not None:
            c.equal(m.read(name), initial, "%s: initial value" % name)


def frame(func):
    """(parameters in order, locals) of func's outermost block, each as
    (name, type)."""
    import gdb  # the session runs inside gdb
    block = gdb.block_for_pc(int(gdb.parse_and_eval("(unsigned long)&" + func)))
    syms = [(s.name, str(s.type), s.is_argument) for s in block]
    return ([(n, t) for n, t, arg in syms if arg], [(n, t) for n, t, arg in syms if not arg])


def check_frames(c, frames):
    """Rows (function, its parameters in order, locals its own frame must
    hold), each as (name, type), against the debug information: a local
    moved into a helper is no longer where the mutator looks."""
    for func, params, local in frames:
        got_params, got_locals = frame(func)
        c.equal(got_params, params, "%s: parameters" % func)
        missing = [v for v in local if v not in got_locals]
        c.check(not missing, "%s: locals %s" % (func, local), "locals: %r" % got_locals)


def scenario(rows, frames):
    """A whole scenario: the rows' names and the frames, checked in one
    stand-in session."""
    import standin
    from mutatee import Checks

    def session(m):
        c = Checks()
        check(m, c, rows)
        check_frames(c, frames)
        c.done()
    standin.scenario(session)


def check_programs(m, c, first, programs):
    """check and check_frames over several deliverables of the build that
    m.program (a build of deliverable `first`) belongs to: programs maps
    each deliverable to its (rows, frames); failures name the deliverable."""
    import mutatee
    suffix = os.path.basename(m.program)[len(first):]
    for name, (rows, frames) in programs.items():
        m.program = mutatee.program(name + suffix)
        before = len(c.failures)
        check(m, c, rows)
        check_frames(c, frames)
        c.failures[before:] = ["%s: %s" % (name, f) for f in c.failures[before:]]
    return suffix
