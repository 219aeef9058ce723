"""What the mutator relies on of a program's build, read with readelf and
nm: a 32-bit fixed-address executable with its full symbol table and debug
information; the dynamic symbols each kind of build exports; which
runtime names keep C linkage in the C++ builds; and, in every program of the
build, per unit: its code model as its code shows it, its language in the
debug information, the frame and the dynamic export of each of its
functions and the symbol type of each assembly routine; and that no code of the program but the start-up
files' lies outside the debug information.

Arguments: the program, then (f_pic builds) the program's object files, from
whose C units the expected exports are read.  A C or C++ build's rt_solo is
checked beside it, for the test table that a solo wrapper defines."""

import os
import re
import subprocess
import sys

from mutatee import Checks
from rtcases import build_of, sibling

# Rows of each test-only deliverable, and whether it links the thread helpers.
ROWS = {
    "rt_group": (["rt_pass", "rt_fail", "rt_exit", "rt_stop", "rt_services"], True),
    "rt_solo": (["rt_solo"], False),
    "rt_fortran": (["rt_fortran"], False),
}

# A row's test source, when not named after the row.
ROW_SOURCE = {"rt_fortran": "rt_fortran_entry.c"}
WRAPPER = "solo_mutatee_boilerplate.c"

# Names that are plain in every build.
RUNTIME_PLAIN = """main handleAttach log_testrun log_testresult logstatus logerror test_passes
  test_fails verifyScalarValue stop_process_ precisionSleep startEventSource getEventCounter
  stopEventSource setupFortranOutput cleanupFortranOutput flushOutputLog flushErrorLog
  initOutputDriver initDatabaseOutputDriver closeDatabaseOutputDriver redirectStream
  setHumanLog setExecutableName setUseAttach printResultHumanLog stdOutputLog stdOutputVLog
  dbOutputLog dbOutputVLog dbRedirectStream dbLogResult dbSetTestName
  gargc gargv debugPrint unique_id signal_fd isAttached mutateeCplusplus Builder_id
  pointerSize output outlog errlog stdoutfn stderrfn loginfofn logerrfn humanfn
  executable_name use_attach use_humanlog humanlog_name resumelog_name
  mutatee_funcs max_tests runTest passedTest""".split()
THREAD_PLAIN = """spawnNewThread joinThread initThreads initLock testLock testUnlock initBarrier
  waitTestBarrier threadSelf threads_equal thread_int schedYield""".split()
FORTRAN_PLAIN = ["mutateeFortran", "mutateeF77"]

# Functions with C++ linkage in the C++ builds (plain in the others).
CXX_LINKAGE = """checkIfAttached setLabel setRunTest updateResumeLog updateResumeLogCompleted
  handler nullSetTestName stdLogResult stdSetTestName warningLog warningVLog
  warningRedirectStream warningLogResult warningSetTestName""".split()

# File-static names the mutator finds through the symbol table and the debug
# information (g++ gives them an internal-linkage name in the symbol table).
FILE_STATIC = ["useAttach", "pfd", "custom_attach", "delayed_attach", "od_testname",
               "dblog_filename", "temp_logfilename", "saved_stdout_fd", "stdout_fd",
               "eventCounter", "testname", "groupable_mutatee", "dummy3__"]

# Defined dynamic symbols that come from the C start-up files, not the program.
STARTUP = {"_IO_stdin_used"}


# The code model of each kind of unit, per build (a _static build as the one
# it extends): "pic" where the unit's functions reach data and functions
# through the global offset table, whose address they get from a PC thunk
# (__x86.get_pc_thunk.*); "abs" where no function of the unit calls one.
# None: no such unit in that build.
MODEL_COLUMNS = ("pic", "abs", "f_pic", "f_abs")    # c and cxx share pic and abs
CODE_MODEL = {
    #            c/cxx pic  c/cxx abs  f_pic  f_abs
    "driver":   ("abs",     "abs",     "abs", "abs"),
    "utility":  ("pic",     "abs",     "abs", "abs"),
    "test":     ("pic",     "abs",     "pic", "abs"),
    "helper":   ("pic",     "abs",     "pic", "abs"),
    "Fortran":  (None,      None,      "pic", "abs"),
    # Written by hand as fixed-address code: no build's flags change it.
    "assembly": ("abs",     "abs",     "abs", "abs"),
}
THUNK_CALL = re.compile(r"^\s*([0-9a-f]+):\s+call\s+[0-9a-f]+ <__x86\.get_pc_thunk\.\w+>", re.M)

# Per kind of unit: the language its debug information gives, per language
# of the build ("C" for the C entry units of a Fortran build), and whether
# each of its functions keeps a frame (push %ebp; mov %esp,%ebp before its
# first jump, call or return), which a stack walk by frame pointers needs.
# The assembly routines' frames are theirs byte for byte (the memory-access
# and relocation scenarios check their bytes); their global code symbols
# must be typed functions with a size.
UNIT_PROMISES = {
    #            language in c, cxx, f builds        frame
    "driver":   ("C",        "C++",      "C",        True),
    "utility":  ("C",        "C++",      "C",        True),
    "test":     ("C",        "C++",      "C",        True),
    "helper":   ("C",        "C++",      "C",        True),
    "Fortran":  (None,       None,       "Fortran",  True),
    "assembly": ("assembly", "assembly", "assembly", False),
}
LANGUAGES = ("c", "cxx", "f")
LANGUAGE_OF = [(re.compile(r"C\+\+"), "C++"), (re.compile(r"C\d*$"), "C"),
               (re.compile(r"Fortran"), "Fortran"), (re.compile(r"MIPS assembler"), "assembly")]
INSN = re.compile(r"^\s*([0-9a-f]+):\s+(\S+)\s*(.*?)\s*$")
TRANSFER = re.compile(r"^(call|jmp|j[a-z]+|ret|leave|loop\w*)$")
# Code of the C start-up files (crt1, crti, crtbegin), the only code that a
# dynamically linked program holds without debug information.
START_UP = {"_init", "_fini", "_start", "_dl_relocate_static_pie", "deregister_tm_clones",
            "register_tm_clones", "__do_global_dtors_aux", "frame_dummy"}
PC_THUNK = "__x86.get_pc_thunk."


def tool(*args):
    return subprocess.run(args, check=True, stdout=subprocess.PIPE, text=True).stdout


def symbols(path):
    """{table: [(name, type, bind, vis, ndx)]} for .symtab and .dynsym."""
    tables, table = {}, None
    for line in tool("readelf", "-W", "-s", path).splitlines():
        m = re.match(r"Symbol table '(\.\w+)'", line)
        if m:
            table = tables.setdefault(m.group(1), [])
            continue
        f = line.split()
        if table is not None and len(f) >= 8 and f[0][:-1].isdigit():
            table.append((f[7], f[3], f[4], f[5], f[6]))
    return tables


def defined_globals(table):
    return {s[0] for s in table if s[2] in ("GLOBAL", "WEAK") and s[4] not in ("UND", "ABS")
            and s[1] in ("FUNC", "OBJECT") and s[3] == "DEFAULT"}


def own_dynamic(tables):
    """Defined dynamic symbols of the program's own (library copies carry a version)."""
    return {s[0] for s in tables.get(".dynsym", []) if s[4] != "UND" and "@" not in s[0]
            and s[0] not in STARTUP}


def got_symbols(objs):
    """Symbols that the C units among `objs` reach through the global offset table."""
    names = set()
    for o in objs:
        if not o.endswith(".c.o"):
            continue
        for line in tool("readelf", "-W", "-r", o).splitlines():
            f = line.split()
            if len(f) >= 5 and f[2] in ("R_386_GOT32", "R_386_GOT32X"):
                names.add(f[4])
    return names


def compile_units(path):
    """[(unit name, names declared in it, files of its line table)]."""
    info = tool("readelf", "-W", "--debug-dump=info", path)
    lines = tool("readelf", "-W", "--debug-dump=line", path)
    files = {}
    for chunk in re.split(r"^  Offset:\s+", lines, flags=re.M)[1:]:
        offset = int(chunk.split(None, 1)[0], 16)
        table = chunk.split("The File Name Table", 1)[-1].split("Line Number Statements", 1)[0]
        files[offset] = {os.path.basename(f)
                         for f in re.findall(r"^\s+\d+\s.*\s(\S+)\s*$", table, re.M)}
    units = []
    for chunk in re.split(r"Compilation Unit @", info)[1:]:
        names = re.findall(r"DW_AT_name\s*:\s*(?:\(.*?\): )?(\S+)", chunk)
        stmt = re.search(r"DW_AT_stmt_list\s*:\s*(?:\(.*?\))?\s*(0x[0-9a-f]+|\d+)", chunk)
        lines_of = files.get(int(stmt.group(1), 0), set()) if stmt else set()
        units.append((names[0] if names else "", set(names), lines_of))
    return units


def demangle(names):
    out = tool("c++filt", *names).splitlines() if names else []
    return dict(zip(names, out))


def check_program(checks, prog, objects):
    build = build_of(prog)
    lang = build.split("_")[0]
    static = build.endswith("_static")
    rows, threads = ROWS[os.path.basename(prog)[:-len(build) - 1]]
    plain = (RUNTIME_PLAIN + ["kill_compiler_warnings_" + t for t in rows]
             + [t + "_mutatee" for t in rows] + (THREAD_PLAIN if threads else [])
             + (FORTRAN_PLAIN if lang == "f" else []))
    header = tool("readelf", "-W", "-h", prog)
    sections = tool("readelf", "-W", "-S", prog)
    segments = tool("readelf", "-W", "-l", prog)
    tables = symbols(prog)
    symtab = tables.get(".symtab", [])
    symtab_names = {s[0] for s in symtab}
    debug_names = set(re.findall(r"DW_AT_name\s*:\s*(?:\(indirect string, offset: 0x\w+\): )?(\S+)",
                                 tool("readelf", "--debug-dump=info", prog)))
    plain_dyn = defined_globals(tables.get(".dynsym", []))
    mangled = demangle(sorted(n for n in symtab_names if n.startswith("_Z")))


    def check_linkage(name):
        cxx = [m for m, d in mangled.items() if d.startswith(name + "(")]
        if lang == "cxx":
            return (name not in symtab_names and len(cxx) == 1,
                    "C++ linkage: plain %r, mangled %r" % (name in symtab_names, cxx))
        return name in symtab_names, "plain name missing"


    def check_static_names():
        internal = {d for m, d in mangled.items() if m.startswith("_ZL")}
        missing = [n for n in FILE_STATIC if n not in symtab_names and n not in internal]
        return not missing, "not in the symbol table: %s" % missing


    def check_exports():
        if lang == "f":
            want = set()
            if build == "f_pic":
                want = got_symbols(objects) & defined_globals(symtab)
                if not want:
                    return False, "no GOT references found in %s" % objects
            got = own_dynamic(tables)
            return got == want, "exported %s, want exactly %s" % (sorted(got), sorted(want))
        missing = sorted(defined_globals(symtab) - plain_dyn)
        return not missing, "globals not in .dynsym: %s" % missing[:20]


    def check_wrapped_units():
        """Each row's entry function lies in a compile unit that is a copy of
        the wrapper, whose line table holds the test's source as an included
        file."""
        units = compile_units(prog)
        bad = []
        for row in rows:
            source = ROW_SOURCE.get(row, row + ".c")
            found = [source in f for u, names, f in units
                     if row + "_mutatee" in names and os.path.basename(u) == WRAPPER]
            if found != [True]:
                bad.append((row, found))
        return not bad, "rows and, per wrapper unit holding the row, whether its source is included: %s" % bad


    # (what, applies to this build, check returning (ok, detail))
    KINDS = [
        ("32-bit x86 ELF", True,
         lambda: ("ELF32" in header and "Intel 80386" in header, header)),
        ("fixed-address executable (type EXEC)", True,
         lambda: (re.search(r"Type:\s+EXEC", header) is not None, header)),
        ("full symbol table", True,
         lambda: (".symtab" in tables and "main" in symtab_names, "no .symtab")),
        ("debug information", True,
         lambda: (".debug_info" in sections and "main" in debug_names, "no .debug_info")),
        ("test units are copies of the wrapper including the test's source", True,
         check_wrapped_units),
        ("file-static names in the symbol table", True,
         check_static_names),
        ("file-static names plain in the debug information", True,
         lambda: (set(FILE_STATIC) <= debug_names, sorted(set(FILE_STATIC) - debug_names))),
        ("dynamically linked", not static,
         lambda: ("INTERP" in segments and ".dynsym" in tables, "no interpreter or .dynsym")),
        ("no dynamic symbol table", static,
         lambda: (".dynsym" not in sections and "INTERP" not in segments
                  and "DYNAMIC" not in segments, "static build has dynamic parts")),
        ("dynamic exports", not static, check_exports),
    ]
    for what, applies, fn in KINDS:
        if applies:
            ok, detail = fn()
            checks.check(ok, "%s: %s" % (os.path.basename(prog), what), detail)

    for name in plain:
        checks.check(name in symtab_names, "%s: %s keeps its plain name" % (os.path.basename(prog), name))
        if lang in ("c", "cxx") and not static:
            checks.check(name in plain_dyn, "%s: %s in the dynamic symbol table" % (os.path.basename(prog), name))
    for name in CXX_LINKAGE:
        ok, detail = check_linkage(name)
        checks.check(ok, "%s: linkage of %s" % (os.path.basename(prog), name), detail)


def unit_kind(name):
    """The row of CODE_MODEL that a unit of this source belongs to."""
    base = os.path.basename(name)
    if base == "mutatee_driver.c":
        return "driver"
    if base in ("mutatee_util.c", "mutatee_util_mt.c"):
        return "utility"
    if base == WRAPPER:
        return "test"
    ext = os.path.splitext(base)[1].lower()
    if ext in (".f", ".f90"):
        return "Fortran"
    return "assembly" if ext == ".s" else "helper"


def language(text):
    for pattern, lang in LANGUAGE_OF:
        if pattern.search(text):
            return lang
    return text


def code_units(path, languages=None):
    """[(unit name, [(start, end) of its code])] of the units compiled with the
    program's own (those of the driver's compilation folder: not the
    libraries' units that a static or sanitizer link brings in).  With a dict
    as `languages`, each unit's language goes there, by unit name."""
    info = tool("readelf", "-W", "--debug-dump=info", "--dwarf-depth=1", path)
    units = {}
    for chunk in re.split(r"Compilation Unit @ offset ", info)[1:]:
        attrs = dict(re.findall(r"DW_AT_(name|comp_dir)\s*:\s*(?:\(.*?\): )?(\S+)", chunk))
        units[int(chunk.split(":", 1)[0], 16)] = (attrs.get("name", ""), attrs.get("comp_dir"))
        lang = re.search(r"DW_AT_language\s*:\s*(?:\(\w+\)\s*)?\d+\s*\((.*)\)\s*$", chunk, re.M)
        if languages is not None:
            languages.setdefault(attrs.get("name", ""), set()).add(
                language(lang.group(1)) if lang else None)
    ranges = {}
    aranges = tool("readelf", "-W", "--debug-dump=aranges", path)
    for chunk in re.split(r"Offset into \.debug_info:\s*", aranges)[1:]:
        spans = ranges.setdefault(int(chunk.split(None, 1)[0], 0), [])
        for start, length in re.findall(r"^\s+([0-9a-f]{8})\s+([0-9a-f]{8})\s*$", chunk, re.M):
            if int(length, 16):
                spans.append((int(start, 16), int(start, 16) + int(length, 16)))
    own = {d for n, d in units.values() if os.path.basename(n) == "mutatee_driver.c"}
    return [(n, ranges.get(off, [])) for off, (n, d) in sorted(units.items()) if d in own]


def function_symbols(path):
    """[(address, size, name, bind)] of the defined functions and [(address,
    name, type)] of the other defined global code or data symbols, of the
    full symbol table; the names of the defined dynamic symbols."""
    funcs, others, dynamic, table = [], [], set(), None
    for line in tool("readelf", "-W", "-s", path).splitlines():
        m = re.match(r"Symbol table '(\.\w+)'", line)
        if m:
            table = m.group(1)
            continue
        f = line.split()
        if len(f) < 8 or not f[0][:-1].isdigit() or f[6] in ("UND", "ABS"):
            continue
        if table == ".dynsym":
            dynamic.add(f[7])
        elif f[3] == "FUNC":
            funcs.append((int(f[1], 16), int(f[2], 0), f[7], f[4]))
        elif f[4] in ("GLOBAL", "WEAK") and f[3] in ("NOTYPE", "OBJECT"):
            others.append((int(f[1], 16), f[7], f[3]))
    return sorted(set(funcs)), sorted(set(others)), dynamic


def keeps_frame(insns, start):
    """Whether the function at `start` pushes %ebp and then makes it the
    frame pointer (mov %esp,%ebp) before its first transfer of control."""
    i = insns.get(start)
    if i is None:
        return False, "no instruction at its address"
    seen = []
    while i < len(insns["list"]):
        addr, mnem, ops = insns["list"][i]
        seen.append("%s %s" % (mnem, ops))
        if TRANSFER.match(mnem) or len(seen) > 12:
            break
        if (mnem, ops) == ("mov", "%esp,%ebp") and len(seen) > 1 and seen[-2] == "push %ebp":
            return True, None
        i += 1
    return False, "first instructions: %s" % "; ".join(seen)


def check_code_models(checks, prog):
    """Every unit with code in every program of prog's build calls a PC thunk
    or none, as CODE_MODEL says for its kind in this build, and keeps the
    promises of UNIT_PROMISES for its kind; no code outside the debug
    information but the start-up files'."""
    build = build_of(prog)
    lang, model = build.split("_")[:2]
    static = build.endswith("_static")
    column = MODEL_COLUMNS.index(model if lang in ("c", "cxx") else "f_" + model)
    lang_column = LANGUAGES.index(lang)
    folder = os.path.dirname(prog)
    programs = []
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if name.endswith("_" + build) and os.path.isfile(path):
            with open(path, "rb") as f:
                if f.read(4) == b"\x7fELF":
                    programs.append(path)
    for path in programs:
        languages = {}
        units = code_units(path, languages)
        what = os.path.basename(path)
        spans = [span for _, unit_spans in units for span in unit_spans]
        if not checks.check(any(unit_kind(n) == "driver" and s for n, s in units),
                            "%s: a driver unit with code" % what, units):
            continue
        low, high = min(spans)[0], max(e for _, e in spans)
        listing = tool("objdump", "-d", "--no-show-raw-insn", "--start-address=%#x" % low,
                       "--stop-address=%#x" % high, path)
        calls = [int(a, 16) for a in THUNK_CALL.findall(listing)]
        insns = {"list": []}
        for line in listing.splitlines():
            m = INSN.match(line)
            if m:
                insns[int(m.group(1), 16)] = len(insns["list"])
                insns["list"].append((int(m.group(1), 16), m.group(2), m.group(3)))
        funcs, others, dynamic = function_symbols(path)
        for name, unit_spans in units:
            if not unit_spans:
                continue        # data only (a group's table): no code to show a model
            kind = unit_kind(name)
            want = CODE_MODEL[kind][column]
            n = sum(1 for a in calls if any(s <= a < e for s, e in unit_spans))
            got = "pic" if n else "abs"
            claim = "is %s code" % want if want else "has no place in this build"
            checks.check(got == want, "%s: %s unit %s %s" % (what, kind, name, claim),
                         "%d calls of a PC thunk in its code" % n)
            inside = lambda a: any(s <= a < e for s, e in unit_spans)
            promises = UNIT_PROMISES[kind]
            checks.equal(languages.get(name), {promises[lang_column]},
                         "%s: language of the %s unit %s" % (what, kind, name))
            mine = [f for f in funcs if inside(f[0])]
            checks.check(mine, "%s: %s unit %s has functions in the symbol table"
                         % (what, kind, name))
            if promises[3]:
                for address, _, fname, _ in mine:
                    ok, detail = keeps_frame(insns, address)
                    checks.check(ok, "%s: %s keeps a frame (%s unit %s)"
                                 % (what, fname, kind, name), detail)
            # Dynamic C and C++ builds export every global; f_abs builds
            # nothing (f_pic's exports are check_program's, from its objects).
            hidden = [n for _, _, n, bind in mine if bind == "GLOBAL" and n not in dynamic]
            if lang != "f" and not static:
                checks.check(not hidden, "%s: the global functions of %s are exported"
                             % (what, name), hidden)
            elif build == "f_abs":
                shown = [n for _, _, n, _ in mine if n in dynamic]
                checks.check(not shown, "%s: %s exports nothing" % (what, name), shown)
            if kind == "assembly":
                untyped = [(n, t) for a, n, t in others if inside(a)]
                checks.check(not untyped, "%s: the global code symbols of %s are functions"
                             % (what, name), untyped)
                checks.check(all(size for _, size, _, bind in mine if bind == "GLOBAL"),
                             "%s: the routines of %s have sizes" % (what, name), mine)
        # Code that no unit's debug information covers: only the start-up
        # files' in a dynamic program; in a static one (the C library's code
        # lies around the program's own) nothing between the own units.
        bare = [n for a, _, n, _ in funcs if not any(s <= a < e for s, e in spans)
                and not n.startswith(PC_THUNK)
                and (n not in START_UP if not static else low <= a < high)]
        checks.check(not bare, "%s: every function but the start-up code has debug information"
                     % what, bare)


checks = Checks()
main_prog = os.path.abspath(sys.argv[1])
check_program(checks, main_prog, [o for arg in sys.argv[2:] for o in arg.split(";") if o])
if not build_of(main_prog).startswith("f_"):
    check_program(checks, sibling(main_prog, "rt_solo"), [])
check_code_models(checks, main_prog)
checks.done()
