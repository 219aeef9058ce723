"""The mutator's side of the Fortran mutatees (test1_1F and the like): a C
entry unit and a Fortran unit that meet in one COMMON block.

    record(*items)         a list-directed WRITE's line as the Fortran
                           run-time library lays it out
    in_c(m)                a block in which gdb reads C syntax, also when
                           stopped inside a Fortran routine
    fcall(m, routine, *args, result=False)
                           call a Fortran routine the way a snippet does:
                           every argument by reference (an int goes in a
                           heap cell of its own, a Ref is an address), a
                           text's length as a hidden argument after them
    c_write(m, lvalue, v)  a variable write in C terms (the entry's view
                           block_ of the COMMON block, C variables)
    Names(...)             what the mutator looks up in one program, and
    check_names(m, c, n)   checks it against the debug information, the
                           symbol table and the dynamic symbol table
    entry_declarations(p)  the functions the C entry's debug information
                           declares, and whether each returns a value
    run_cases(test, cases, names, alone=None, extra=None)
                           the whole scenario of one test; AtStops acts at
                           its self-stops, output_fails makes the runtime's
                           redirection report a failure
    allocation_failure(...), guard_names(n), guarded(n, ...)
                           what several tests share: the heap cells, freed
                           and failed, the two trampoline-guard tests

Routines are named as the Fortran source names them; their symbols carry
the trailing underscore.  Breakpoints and disassembly go by either name."""

import contextlib
import os
import re
import signal
import subprocess

import mutatee
import standin
from mutatee import Checks


# ---- list-directed output ------------------------------------------------

def _real(v):
    """A REAL*8 item: 17 significant digits, right-aligned in 20 columns
    and followed by the 5 columns an exponent would take."""
    a = abs(v)
    if v == 0:
        text = "0.0000000000000000"
    elif 0.1 <= a < 1:
        text = "%.17f" % v
    elif 1 <= a < 1e15:
        text = "%.*f" % (17 - len(str(int(a))), v)
    else:
        raise ValueError("no F-form layout for %r" % v)
    return text.rjust(20) + " " * 5


def record(*items):
    """The line one list-directed WRITE of `items` gives (without its
    newline): a blank at the start, a blank between two items unless both
    are texts, texts as they stand, default INTEGERs right-aligned in 11
    columns, REAL*8 values as _real lays them out."""
    out, prev_text = "", False
    for i, item in enumerate(items):
        is_text = isinstance(item, str)
        if i == 0 or not (is_text and prev_text):
            out += " "
        if is_text:
            out += item
        elif isinstance(item, float):
            out += _real(item)
        else:
            out += str(item).rjust(11)
        prev_text = is_text
    return out


# ---- calls in the Fortran convention --------------------------------------

@contextlib.contextmanager
def in_c(m):
    """gdb parses C inside the block, whatever frame is selected."""
    m.cmd("set language c")
    try:
        yield
    finally:
        m.cmd("set language auto")


class Ref:
    """An argument passed as this address (a C expression or a number):
    a COMMON member, a routine's own parameter."""

    def __init__(self, address):
        self.address = address


def cell(m, value):
    """Address of a new heap cell in the mutatee holding the int value."""
    with in_c(m):
        address = m.call("(int)malloc(4)") & 0xffffffff
        if not address:
            raise standin.StandinError("malloc of a cell failed")
        m.poke(address, (value & 0xffffffff).to_bytes(4, "little"))
    return address


def text_cell(m, text):
    """Address of a new heap copy of text (no terminator: Fortran texts
    carry their length)."""
    data = text.encode()
    with in_c(m):
        address = m.call("(int)malloc(%d)" % max(len(data), 1)) & 0xffffffff
        if not address:
            raise standin.StandinError("malloc of a text failed")
        m.poke(address, data)
    return address


def fcall(m, routine, *args, result=False):
    """Call the Fortran routine with args as a snippet passes them: an int
    in a cell of its own, a Ref as its address, a str as the address of
    its characters with its length appended as a value after every other
    argument.  result=True: the routine is an INTEGER function and its
    value is returned."""
    addresses, lengths = [], []
    for a in args:
        if isinstance(a, Ref):
            addresses.append(str(a.address))
        elif isinstance(a, str):
            addresses.append("%d" % text_cell(m, a))
            lengths.append(len(a.encode()))
        else:
            addresses.append("%d" % cell(m, a))
    params = ["int *"] * len(addresses) + ["int"] * len(lengths)
    values = ["(int *)%s" % a for a in addresses] + ["%d" % n for n in lengths]
    expr = "((%s (*)(%s))%s_)(%s)" % ("int" if result else "void",
                                       ", ".join(params) or "void", routine, ", ".join(values))
    with in_c(m):
        return m.call(expr)


def c_write(m, lvalue, value):
    with in_c(m):
        m.write(lvalue, value)


def arg_ref(m, k):
    """Ref to the k-th argument (0 first) of the routine stopped at its
    first instruction: Fortran passes the address, which is passed on."""
    return Ref(m.arg(k) & 0xffffffff)


# ---- names: debug information and symbol tables ---------------------------

INT, REAL8 = "integer(kind=4)", "real(kind=8)"
LOC_STATIC, LOC_COMMON_BLOCK = 2, 15


class Names:
    """What the mutator finds in one Fortran program.

    test       the test's name (test1_2F); its entry is <test>_mutatee
    block      the COMMON block's Fortran name (lower case)
    members    its members in storage order, lower case, as (name, type)
               pairs or plain names (INTEGER)
    view       the C entry's view `block_`: its member names in order
    routines   the Fortran routines (names as written in the source)
    frames     (routine, parameters in order, locals it must hold), each a
               (name, type) pair, a type of None not checked
    c_vars     C variables of the entry unit, all int 0 at start
    """

    def __init__(self, test, block, members, view, routines, frames=(), c_vars=()):
        self.test = test
        self.block = block
        self.members = [(mb, INT) if isinstance(mb, str) else mb for mb in members]
        self.view = list(view)
        self.routines = list(routines)
        self.frames = list(frames)
        self.c_vars = list(c_vars)


def ints(prefix, n):
    """(prefix1, INTEGER) .. (prefix<n>, INTEGER)."""
    return [("%s%d" % (prefix, i), INT) for i in range(1, n + 1)]


def _size(typ):
    return 8 if typ == REAL8 else 4


def _symtab(path):
    """{name: set of nm type letters} of the full symbol table."""
    out = subprocess.run(["nm", path], capture_output=True, text=True, check=True).stdout
    table = {}
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 3:
            table.setdefault(parts[2], set()).add(parts[1])
    return table


def _sizes(path):
    """{name: size} of the full symbol table's defined symbols."""
    out = subprocess.run(["nm", "-S", path], capture_output=True, text=True, check=True).stdout
    sizes = {}
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 4:
            sizes[parts[3]] = int(parts[1], 16)
    return sizes


def own_dynamic(path):
    """The program's own defined dynamic symbols (the C library's copies
    carry a version, _IO_stdin_used comes with the start-up files)."""
    out = subprocess.run(["readelf", "-W", "--dyn-syms", path], capture_output=True,
                         text=True, check=True).stdout
    own = set()
    for line in out.splitlines():
        f = line.split()
        if len(f) >= 8 and f[0].rstrip(":").isdigit() and f[6] != "UND" \
                and "@" not in f[7] and f[7] != "_IO_stdin_used":
            own.add(f[7])
    return own


def entry_declarations(path):
    """{name: returns a value} of the functions that the C entry unit's
    debug information declares without defining them (the Fortran
    routines it calls among them)."""
    out = subprocess.run(["readelf", "-W", "--debug-dump=info", path], capture_output=True,
                         text=True, check=True).stdout
    decls, in_entry, die = {}, False, None

    def close(die):
        if die and in_entry and die["level"] == 1 and die["tag"] == "DW_TAG_subprogram" \
                and "DW_AT_declaration" in die and "DW_AT_name" in die:
            decls[die["DW_AT_name"]] = "DW_AT_type" in die

    for line in out.splitlines():
        head = re.match(r"\s*<(\d+)><[0-9a-f]+>: Abbrev Number: \d+(?: \((\w+)\))?", line)
        if head:
            close(die)
            die = {"level": int(head.group(1)), "tag": head.group(2)}
            continue
        attr = re.match(r"\s*<[0-9a-f]+>\s+(DW_AT_\w+)\s*:\s*(.*)", line)
        if attr and die is not None:
            name, value = attr.group(1), attr.group(2).rsplit("): ", 1)[-1].strip()
            if die["tag"] == "DW_TAG_compile_unit" and name == "DW_AT_name":
                in_entry = value.endswith("/solo_mutatee_boilerplate.c")
            die[name] = value
    close(die)
    return decls


def check_names(m, c, names):
    """Check `names` against the program: the symbol table, the dynamic
    symbol table of its build, the Fortran unit's debug information (the
    routines, the block and its members with their places) and the C
    entry's view of the block, whose members must lie where the Fortran
    members of the same position do."""
    import gdb  # the session runs inside gdb
    prog = m.program
    pic = prog.endswith("_f_pic")
    table = _symtab(prog)
    sym = names.block + "_"

    def bound(name, letters, what):
        c.check(table.get(name, set()) & set(letters), "%s: symbol %s %s" % (what, name, letters),
                "nm: %r" % table.get(name))

    header = subprocess.run(["readelf", "-W", "-h", prog], capture_output=True, text=True,
                            check=True).stdout
    c.check("ELF32" in header and "Intel 80386" in header and "EXEC (" in header,
            "a 32-bit x86 executable at a fixed address", header)
    dynamic = subprocess.run(["readelf", "-W", "-d", prog], capture_output=True, text=True,
                             check=True).stdout
    c.check("[libgfortran.so.5]" in dynamic, "linked with the Fortran run-time library",
            dynamic)
    m.cmd("file " + prog)
    # The C entry: plain names, C linkage, the build descriptors.
    for func in (names.test + "_mutatee", "kill_compiler_warnings_" + names.test):
        bound(func, "T", "C entry")
    with in_c(m):
        c.equal(m.cmd("whatis %s_mutatee" % names.test).strip(), "type = int (void)",
                "entry function type")
        c_vars = [("mutateeFortran", 1), ("mutateeF77", 0)] + [(v, 0) for v in names.c_vars]
        for var, value in c_vars:
            bound(var, "DB", "C variable")
            c.equal(m.cmd("whatis " + var).strip(), "type = int", "%s: type" % var)
            c.equal(m.read(var), value, "%s: initial value" % var)

    # Dynamic symbols: the block and the C variables the entry reaches
    # through the global offset table in f_pic, none of its own in f_abs.
    want = ({sym} | set(names.c_vars)) if pic else set()
    c.equal(own_dynamic(prog), want, "own dynamic symbols")

    # The Fortran routines: lower-case names in the debug information, the
    # underscored linkage name, defined in the Fortran unit.
    unit = names.test + "_fortran.F"
    declared = entry_declarations(prog)
    for r in names.routines:
        bound(r + "_", "T", "routine")
        s = gdb.lookup_global_symbol(r)
        if not c.check(s is not None, "routine %s in the debug information" % r):
            continue
        c.equal(s.linkage_name, r + "_", "%s: linkage name" % r)
        c.check(s.symtab.filename.endswith("/" + unit), "%s: defined in %s" % (r, unit),
                s.symtab.filename)
        # The C entry declares a routine it calls as the routine is: an
        # INTEGER function as returning int, a subroutine as returning
        # nothing.
        if r + "_" in declared:
            c.equal(declared[r + "_"], s.type.target().code != gdb.TYPE_CODE_VOID,
                    "%s: the C entry's declaration returns a value as the routine does" % r)
    for r, params, local in names.frames:
        block = gdb.block_for_pc(int(gdb.lookup_global_symbol(r).value().address))
        syms = [(x.name, str(x.type)) for x in block if x.is_argument]
        # A type of None is not compared (gdb versions spell CHARACTER*(*)
        # and the hidden length differently).
        got = [(n, None if k < len(params) and params[k][1] is None else t)
               for k, (n, t) in enumerate(syms)]
        c.equal(got, params, "%s: parameters" % r)
        have = [(x.name, str(x.type)) for x in block if not x.is_argument]
        missing = [v for v in local if v not in have]
        c.check(not missing, "%s: locals %s" % (r, local), "locals: %r" % have)

    # The block: bound in the symbol table, its members where their
    # storage order puts them, seen from the first routine that names it.
    bound(sym, "B", "COMMON block")
    base = m.addr(sym)
    offsets, size = [], 0
    for _, typ in names.members:
        offsets.append(size)
        size += _size(typ)
    c.equal(_sizes(prog).get(sym), size, "COMMON /%s/: size" % names.block)
    seen = None
    for r in names.routines:
        block = gdb.block_for_pc(int(gdb.lookup_global_symbol(r).value().address))
        if any(x.addr_class == LOC_COMMON_BLOCK and x.name == names.block for x in block):
            # Members of other blocks the routine names lie elsewhere.
            seen = [(x.name, str(x.type), int(x.value().address))
                    for x in block if x.addr_class == LOC_STATIC
                    and base <= int(x.value().address) < base + size]
            # Position-independent code finds the block through the thunk
            # that loads its own address; fixed-address code does not.
            for func in (names.test + "_mutatee", r):
                thunk = any("get_pc_thunk" in ops for _, mnem, ops in m.instructions(func)
                            if mnem.startswith("call"))
                c.equal(thunk, pic, "%s: position-independent code" % func)
            break
    if c.check(seen is not None, "a routine names COMMON /%s/" % names.block):
        c.equal([(n, t, a - base) for n, t, a in seen],
                [(n, t, o) for (n, t), o in zip(names.members, offsets)],
                "COMMON /%s/: members, types, offsets" % names.block)
        # The C view: the same places under its own names.
        with in_c(m):
            t = gdb.parse_and_eval(sym).type.strip_typedefs()
        c.equal(str(t), "struct block_", "C view type")
        fields = [(f.name, str(f.type), f.bitpos // 8) for f in t.fields()]
        c.equal(fields, [(v, "double" if typ == REAL8 else "int", o)
                         for v, (_, typ), o in zip(names.view, names.members, offsets)],
                "C view block_: members, types, offsets")


class AtStops:
    """Instrumentation put in at main (setup(m), or nothing) and one action
    for each self-stop of the test in turn, run while the process is
    stopped there."""

    def __init__(self, setup=None, *actions):
        self.setup = setup
        self.actions = actions

    def __call__(self, m):
        if self.setup:
            self.setup(m)


def output_fails(step, value, instrument=None):
    """instrument, and the runtime's redirection step ("setupFortranOutput"
    or "cleanupFortranOutput") reporting `value` (a failure) after it has
    done its work: the entry logs the failure and goes on."""
    def failing(m):
        if instrument:
            instrument(m)
        m.at_exit(step, lambda m: m.set_reg("eax", value & 0xffffffff))
    return failing


# ---- the scenario ------------------------------------------------------------

def run_continued(m, c, test, stops):
    """Run "-run <test>" with a log outside gdb; it must stop itself
    `stops` times, and is continued (SIGCONT) each time, as some other
    party would.  Its Result."""
    argv, cwd, logpath, resumepath = mutatee.command(m.program, ["-run", test], log=True,
                                                     resumelog=True)
    proc = subprocess.Popen(argv, executable=m.program, cwd=cwd, stdin=subprocess.DEVNULL,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    try:
        for k in range(stops):
            stopped = m.wait_stopped(proc.pid, timeout=30)
            if not c.check(stopped, "alone: self-stop %d" % (k + 1)):
                break
            os.kill(proc.pid, signal.SIGCONT)
        out, err = proc.communicate(timeout=30)
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    status, sig = (proc.returncode, None) if proc.returncode >= 0 else (None, -proc.returncode)
    return mutatee.collect(status, sig, out.decode(errors="replace"),
                           err.decode(errors="replace"), logpath, resumepath, cwd)


def run_cases(test, cases, names, alone=None, extra=None, stops=0):
    """The scenario of one Fortran test.

    names: its Names, checked first.  alone: (passed, records) of a run
    without a mutator: with "-log" the records go to the log file and
    nothing to standard output; without, they go to standard output.  A
    test that stops itself `stops` times runs alone with "-log" only,
    continued by a signal at each stop.  cases: (what,
    instrument(m), passed, records): a run of "-run <test>" under the
    stand-in, whose standard output is a regular file from the start, with
    the instrumentation put in while stopped at main (an AtStops also acts
    at the test's self-stops); its log must hold
    exactly the records (a pass adds "All tests passed."), the resume log
    the name and the verdict, and the status be 0 for a pass, 255 else.
    extra(m, c): further checks of the test's own, made last."""
    def session(m):
        c = Checks()
        check_names(m, c, names)
        if alone is not None:
            passed, records = alone
            tail = ["All tests passed."] if passed else []
            if stops:
                r = run_continued(m, c, test, stops)
            else:
                r = mutatee.run(m.program, ["-run", test], log=True, resumelog=True)
            c.equal((r.log or "").split("\n")[:-1], records + tail, "alone: log")
            c.equal((r.status, r.stdout, r.stderr), (0 if passed else 255, "", ""),
                    "alone: status and standard streams")
            c.equal(r.resume, [test, "1" if passed else "0"], "alone: resume log")
            if not stops:
                r = mutatee.run(m.program, ["-run", test])
                c.equal(r.stdout.split("\n")[:-1], records + tail,
                        "alone, no -log: standard output")
        for what, instrument, passed, records in cases:
            m.cmd("delete")
            m.start("-run", test, log=True, resumelog=True)
            instrument(m)
            for k, action in enumerate(getattr(instrument, "actions", ())):
                stop = m.cont()
                if not c.check(stop.kind == "signal" and stop.signal == "SIGSTOP",
                               "%s: self-stop %d" % (what, k + 1), repr(stop)):
                    break
                action(m)
            r = m.finish()
            tail = ["All tests passed."] if passed else []
            c.row_end(r, test, records + tail, passed, what)
            c.equal(r.stdout, "", "%s: nothing on standard output" % what)
        if extra:
            m.cmd("delete")
            extra(m, c)
        c.done()
    standin.scenario(session)


# ---- the two trampoline-guard tests --------------------------------------

def guard_names(n):
    """Names of test1_<n>F, the guard in force (31) or off (32)."""
    g = ["globalVariable%d_%d" % (n, k) for k in range(1, 5)]
    return Names("test1_%dF" % n, "test1_%df_globals" % n,
                 [v.lower() for v in g] + ["passedtest"],
                 [g[0]] + [v + "_" for v in g[1:]] + ["passedTest_"],
                 ["test1_%df_init_globals" % n] + ["test1_%d_func%d" % (n, k) for k in range(1, 5)],
                 frames=[("test1_%d_func4" % n, [("value", INT)], [])])


def guarded(n, guards=(True, True), nested=(1, 2)):
    """test1_<n>_func2's entry instrumentation calls test1_<n>_func3,
    whose own entry and exit instrumentation call test1_<n>_func4 with
    nested[0] and nested[1].  gdb's breakpoints do not fire inside a call
    that the stand-in makes, so it plays func3's trampolines itself and
    runs each nested call only where the guard is off (guards: (pre,
    post)); that is the state the mutator's guards leave."""
    func3, func4 = "test1_%d_func3" % n, "test1_%d_func4" % n

    def snippet(m):
        if not guards[0]:
            fcall(m, func4, nested[0])
        fcall(m, func3)
        if not guards[1]:
            fcall(m, func4, nested[1])
    return lambda m: m.at_entry("test1_%d_func2" % n, snippet)


# ---- the heap cells of test1_8F, test1_9F and test1_13F ---------------------

def allocation_failure(test, lines, routine, cells, failing, first=None):
    """extra checks for run_cases: when every allocation succeeds, each of
    the `cells` heap cells that the first routine (`first`, else
    `routine`) receives is freed before the entry returns; when the
    failing-th allocation (1 first) returns NULL, the entry must log
    `lines` and fail, free the cells allocated before it, and run no
    Fortran (`routine`, the first to run, never starts)."""
    def freed(m, c):
        passed, freed, at_return = [], [], []
        m.start("-run", test, log=True, resumelog=True)
        m.at_entry(first or routine, lambda m: passed.extend(m.arg(k) & 0xffffffff
                                                    for k in range(cells)))
        m.at_entry("free", lambda m: freed.append(m.arg(0) & 0xffffffff))
        m.at_exit(test + "_mutatee", lambda m: at_return.append(set(freed)))
        m.finish()
        c.equal((len(set(passed)), [set(passed) - done for done in at_return]), (cells, [set()]),
                "cells allocated: each freed before the entry returns")

    def check(m, c):
        freed(m, c)
        m.cmd("delete")
        seen = {"malloc": 0, "free": 0, "fortran": 0}

        def allocating(m):
            seen["malloc"] += 1
            if seen["malloc"] == failing:
                m.set_reg("eax", 0)
                m.set_reg("eip", after)

        def counting(what):
            def count(m):
                seen[what] += 1
            return count
        sites = m.call_sites("fortran_cells", "malloc")
        after = sites[0][1]
        m.start("-run", test, log=True, resumelog=True)
        for address, _ in sites:
            m.at_address(address, allocating, argbase=0)
        m.at_call_site("fortran_cells", "free", counting("free"))
        m.at_entry(routine, counting("fortran"))
        r = m.finish()
        what = "allocation %d of %d fails" % (failing, cells)
        c.equal((r.log or "").split("\n")[:-1], lines, "%s: log" % what)
        c.equal((r.status, r.resume), (255, [test, "0"]), "%s: status, resume log" % what)
        c.equal(seen, {"malloc": failing, "free": failing - 1, "fortran": 0},
                "%s: allocations, frees, Fortran routine runs" % what)
    return check
