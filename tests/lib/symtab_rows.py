"""One stand-in session over a row of the symbol-table group (or the
exception mutatee): what the mutator looks up in the program file, then a
run of the row in which the stand-in calls what the mutator would call.

    scenario(test, symbols=..., frames=..., types=..., typedefs=...,
             calls=..., reads=..., at_exit=..., stderr=..., stdout=...,
             static=...)

symbols: rows of symbols.check (name, type, binding, parameter code or None,
  initial value or None); the row's entry function and its
  kill_compiler_warnings_<test> are added.  External names must also be
  in the dynamic symbol table.  "struct X"/"union X"/"enum X"
  in a type is written as C spells it; C++ builds drop the keyword.
frames: rows of symbols.check_frames.
types: (type, size, members): a member is (name, type, offset) of a
  structure or union, or (name, value) of an enumeration.
typedefs: (name, the type it stands for).
calls: (function, args, result) made at main's first instruction, in order.
reads: (expression, value) read after the calls.
at_exit: (function, expression, value) read at each return of function.
stderr, stdout: the whole text each stream holds at the end of the run
  (the calls' output first).
static: f(m, c) with further checks of the program file, before the run.

The run ("-run <test>", resume log of its own) must end with status 255
and the resume log [<test>, "0"]: no row of these programs passes by
itself."""

import os
import re
import subprocess

import standin
import symbols
from mutatee import Checks


def is_cxx(m):
    return "_cxx_" in os.path.basename(m.program)


def spelled(m, typ):
    """A type as gdb prints it in the program's language."""
    return re.sub(r"\b(struct|union|enum) ", "", typ) if is_cxx(m) else typ


def lookup_type(m, name):
    import gdb  # the session runs inside gdb
    return gdb.parse_and_eval("(%s *)0" % name).type.target()


def check_types(m, c, types, typedefs):
    import gdb  # the session runs inside gdb
    for name, size, members in types:
        t = lookup_type(m, name)
        c.equal(t.sizeof, size, "%s: size" % name)
        if t.code == gdb.TYPE_CODE_ENUM:
            got = [(f.name, f.enumval) for f in t.fields()]
        else:
            got = [(f.name, spelled(m, str(f.type)), f.bitpos // 8) for f in t.fields()]
            members = [(n, spelled(m, ty), off) for n, ty, off in members]
        c.equal(got, list(members), "%s: members in order" % name)
    for name, target in typedefs:
        t = gdb.lookup_type(name)
        c.equal(t.code, gdb.TYPE_CODE_TYPEDEF, "%s: a typedef" % name)
        c.equal(spelled(m, str(t.strip_typedefs())), spelled(m, target),
                "%s: stands for %s" % (name, target))


def check_exported(m, c, rows):
    """Every external function and variable is in the dynamic symbol table
    too, under its symbol-table name."""
    out = subprocess.run(["nm", "-D", "--defined-only", m.program], check=True,
                         stdout=subprocess.PIPE, text=True).stdout
    dynamic = {f[-1] for f in (line.split() for line in out.splitlines()) if f}
    for name, _, binding, params, _ in rows:
        if binding and binding.isupper():
            sym = symbols.symbol(name, binding, params, is_cxx(m))
            c.check(sym in dynamic, "%s exported as %s" % (name, sym))


def entry_rows(test):
    return [("%s_mutatee" % test, "int (void)", "T", None, None),
            ("kill_compiler_warnings_%s" % test, "const char *(void)", "T", None, None)]


def run_row(m, c, test, calls=(), reads=(), at_exit=(), stderr="", stdout=""):
    """The run of one row with the stand-in's calls; checks its end."""
    seen = []
    for func, expr, want in at_exit:
        def record(m, func=func, expr=expr, want=want):
            seen.append((func, expr, m.read(expr), want))
        m.at_exit(func, record)
    m.start("-run", test, resumelog=True)
    for func, args, want in calls:
        c.equal(m.call(func, *args), want, "%s%r" % (func, tuple(args)))
    for expr, want in reads:
        c.equal(m.read(expr), want, "%s after the calls" % expr)
    r = m.finish()
    c.check(at_exit == () or len(seen) >= len(at_exit), "every watched return was reached",
            repr(seen))
    for func, expr, got, want in seen:
        c.equal(got, want, "%s when %s returns" % (expr, func))
    c.equal((r.status, r.sig), (255, None), "the run ends with status 255")
    c.equal(r.resume, [test, "0"], "the resume log records the row without a pass")
    c.equal(r.stderr, stderr, "standard error")
    c.equal(r.stdout, stdout, "standard output")
    return r


def scenario(test, symbols_=(), frames=(), types=(), typedefs=(), calls=(), reads=(),
             at_exit=(), stderr="", stdout="", static=None):
    def session(m):
        c = Checks()
        rows = [(n, spelled(m, t), b, p, v) for n, t, b, p, v in
                list(symbols_) + entry_rows(test)]
        symbols.check(m, c, rows)
        check_exported(m, c, rows)
        symbols.check_frames(c, [(f, [(n, spelled(m, t)) for n, t in ps],
                                  [(n, spelled(m, t)) for n, t in ls])
                                 for f, ps, ls in frames])
        check_types(m, c, types, typedefs)
        if static:
            static(m, c)
        run_row(m, c, test, calls, reads, at_exit, stderr, stdout)
        c.done()
    standin.scenario(session)
