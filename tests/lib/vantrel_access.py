"""The mutator's side of the self-stop, relocation, call-site, replacement,
variable-access and analysis tests, played by the stand-in: the solo
mutatees test1_12, 1_14, 1_19, 1_29, 1_35, 1_40, 1_41 and the rows test1_18,
1_21, 1_22, 1_23, 1_24, 1_26, 1_27, 1_28, 1_30, 1_33, 1_34, 1_38, 1_39 of
vantrel_group_test.

The shape is snippet_point_rows's: `instrument_<test>(m, ...)`, called on a Standin
stopped at main, puts in what the mutator does for that test; its keywords
select the faulty variants that the scenarios use, and without them it is
the right instrumentation.  INSTRUMENT and PASS_LINES map each test's name
to its function and pass line; `snippet_point_rows.run_cases(m, test, cases,
rows=vantrel_access)` runs a scenario's table of variants.

Where the mutator's own analysis decides (relocation, flow graphs, loops,
type comparison, function search) the stand-in does the cheapest honest
thing that gdb can: it reads the debug information and the disassembly,
and writes the verdict the mutator would write."""

import re

import standin
import snippet_point_rows


def source_line(address):
    """The source line of an address, from the line table."""
    import gdb  # the session runs inside gdb
    return gdb.find_pc_line(address).line


def call_lines(m, caller, callee):
    """The source lines of the calls of callee in caller."""
    return [source_line(a) for a, _ in m.call_sites(caller, callee)]


def function_range(m, func):
    """[start, end) of func's code, from the debug information."""
    import gdb
    block = gdb.block_for_pc(m.addr(func))
    return block.start, block.end


def _write_all(m, writes):
    """(lvalue, value or gdb expression) written in order."""
    for lvalue, value in writes:
        m.write(lvalue, value)


def _at_self_stops(m, actions):
    """After the k-th self-stop (SIGSTOP) of the process run actions[k](m)
    (None: nothing).  The stand-in acts where the stopped process resumes,
    at the instruction after stop_process_'s kill, before the process runs
    any code of its own again: that is the state the mutator works on
    during the stop.  The list returned grows by one at each stop."""
    stops = []

    def stopped(m):
        k = len(stops)
        stops.append(k)
        if k < len(actions) and actions[k]:
            actions[k](m)
    for _, after in m.call_sites("stop_process_", "kill"):
        m.at_address(after, stopped)
    return stops


# ---- self-stops ------------------------------------------------------------

def instrument_test1_12(m, insert=True, remove=True):
    """A call of test1_12_call1 inserted at test1_12_func2's entry, removed
    again while the process is stopped."""
    bps = [m.at_entry("test1_12_func2", lambda m: m.call("test1_12_call1"))] if insert else []

    def take_out(m):
        if remove:
            for bp in bps:
                m.cmd("delete %d" % bp.number)
    _at_self_stops(m, [take_out])


def instrument_test1_19(m, runs=("test1_19_call1", "test1_19_call2")):
    """One-time code during the two self-stops: runs[k] (None: nothing)."""
    _at_self_stops(m, [(lambda m, f=f: m.call(f)) if f else None for f in runs])


# ---- relocation and the dynamic call site ------------------------------------

def instrument_test1_35(m, result=35):
    """The mutator relocates test1_35_call1 and its entry and exit
    instrumentation make the function's result 35.  gdb cannot relocate
    code: the stand-in gives the result at the function's ret (result None:
    no instrumentation)."""
    if result is not None:
        m.at_exit("test1_35_call1", lambda m: m.set_reg("eax", result))


def indirect_call(m, func):
    """(address, operand) of the one indirect call in func."""
    sites = [(a, ops) for a, mnem, ops in m.instructions(func)
             if mnem.startswith("call") and ops.startswith("*")]
    if len(sites) != 1:
        raise AssertionError("%s: indirect calls %r" % (func, sites))
    return sites[0]


def _call_target(m, operand):
    """Where an indirect call with this operand (AT&T: *%reg or
    *disp(%reg)) goes, at the call."""
    reg = re.match(r"\*%(\w+)$", operand)
    if reg:
        return m.reg(reg.group(1))
    mem = re.match(r"\*(-?0x[0-9a-f]+|-?\d+)?\(%(\w+)\)$", operand)
    if not mem:
        raise AssertionError("indirect call operand %r" % operand)
    address = (m.reg(mem.group(2)) + int(mem.group(1) or "0", 0)) & 0xffffffff
    return int.from_bytes(m.mem(address, 4), "little")


def instrument_test1_40(m, site_offset=0, fourth=False):
    """At test1_40_call5's indirect call, a call of test1_40_monitorFunc
    with the callee's and the call site's addresses; the addresses the
    monitor must see are written into the test1_40_addr_* variables.
    site_offset shifts the site address written; fourth adds a fourth
    monitor call at the third call."""
    site, operand = indirect_call(m, "test1_40_call5")
    for k in (1, 2, 3):
        m.write("test1_40_addr_of_call%d" % k, m.addr("test1_40_call%d" % k))
    m.write("test1_40_callsite5_addr", site + site_offset)
    hits = []

    def monitor(m):
        hits.append(site)
        callee = _call_target(m, operand)
        for _ in range(2 if fourth and len(hits) == 3 else 1):
            m.call("test1_40_monitorFunc", callee, site)
    m.at_address(site, monitor)


# ---- replacement -------------------------------------------------------------

def instrument_test1_14(m, replace=True, remove=True, stored=2):
    """In test1_14_func1: the call of test1_14_func2 calls test1_14_call1,
    the call of test1_14_func3 is removed, and the call of test1_14_func4
    runs a function of another module that stores `stored` through its
    pointer argument (played by the stand-in; None leaves the call)."""
    if replace:
        m.replace_call("test1_14_func1", "test1_14_func2", "test1_14_call1")
    if remove:
        m.replace_call("test1_14_func1", "test1_14_func3")
    if stored is not None:
        for site, after in m.call_sites("test1_14_func1", "test1_14_func4"):
            def other_module(m, after=after):
                m.write("*(int *)%d" % (m.arg(0) & 0xffffffff), stored)
                m.set_reg("eip", after)
            m.at_address(site, other_module, argbase=0)


# The library's functions by their source file: test1_22_mutatee has
# locals named call22_5 and call22_6.
REPLACE22 = {
    "a.out -> a.out": ("test1_22_call1", "test1_22_call2"),
    "a.out -> shlib": ("test1_22_call3", "'testA.c'::call22_4"),
    "shlib -> shlib": ("'testA.c'::call22_5a", "'testA.c'::call22_5b"),
    "shlib -> a.out": ("'testA.c'::call22_6", "test1_22_call7"),
}


def instrument_test1_22(m, replaced=tuple(REPLACE22)):
    """The replacements of REPLACE22 named in `replaced`.  The library's
    functions exist once test1_22 has loaded it: their replacements are put
    in at the first call of test1_22_call1, after the load."""
    program = [REPLACE22[k] for k in replaced if k.startswith("a.out")]
    library = [REPLACE22[k] for k in replaced if k.startswith("shlib")]
    for func, g in program:
        m.replace(func, g)
    loaded = []

    def after_load(m):
        if not loaded:
            loaded.append(True)
            for func, g in library:
                try:
                    m.addr(func)
                except standin.StandinError:
                    continue        # not loaded: nothing to replace
                m.replace(func, g)
    m.at_entry("test1_22_call1", after_load)


# ---- variable access -----------------------------------------------------------

def instrument_test1_18(m, value=17):
    """test1_18_globalVariable1 written before test1_18_func1 reads it."""
    if value is not None:
        m.at_entry("test1_18_func1", lambda m: m.write("test1_18_globalVariable1", value))


def instrument_test1_23(m, shadowed="local"):
    """At the call of test1_23_call2: the local localVariable23_1, the name
    test1_23_shadowVariable1 as test1_23_call1 sees it (its local; "global"
    writes the global of that name instead), the global
    test1_23_shadowVariable2 behind the local of that name, and the global
    test1_23_globalVariable1."""
    shadow1 = ("test1_23_shadowVariable1" if shadowed == "local"
               else "'test1_23_mutatee.c'::test1_23_shadowVariable1")
    writes = [("localVariable23_1", 2300001), (shadow1, 2300012),
              ("'test1_23_mutatee.c'::test1_23_shadowVariable2", 2300023),
              ("test1_23_globalVariable1", 2300001)]
    m.at_call_site("test1_23_call1", "test1_23_call2", lambda m: _write_all(m, writes))


def instrument_test1_24(m, first=1):
    """At the call of call24_2: elements of the global array written with a
    constant (element `first`) and a variable index, elements of it read
    with both; the local array's elements written and read; the
    two-dimensional array's elements written and read."""
    g1, l1, g8 = "test1_24_globalVariable1", "localVariable24_1", "test1_24_globalVariable8"
    writes = [("%s[%d]" % (g1, first), 2400001),
              ("%s[test1_24_globalVariable2]" % g1, 2400002),
              ("test1_24_globalVariable3", "%s[79]" % g1),
              ("test1_24_globalVariable5", "%s[test1_24_globalVariable4]" % g1),
              ("%s[1]" % l1, 2400005), ("%s[53]" % l1, 2400006),
              ("test1_24_globalVariable6", "%s[79]" % l1),
              ("test1_24_globalVariable7", "%s[83]" % l1),
              ("%s[2][3]" % g8, 2400011), ("test1_24_globalVariable9", "%s[7][9]" % g8)]
    m.at_call_site("test1_24_call1", "'test1_24_mutatee.c'::call24_2", lambda m: _write_all(m, writes))


def _fields(struct, element, member="."):
    """The six fields the tests mirror: field1, field2, field3[0],
    field3[element], field4.field1, field4.field2."""
    return [struct + member + f for f in (
        "field1", "field2", "field3[0]", "field3[%d]" % element, "field4.field1",
        "field4.field2")]


def instrument_test1_26(m, element=5):
    """At the call of call26_2: the fields of the global and of the local
    structure read into test1_26_globalVariable2 to 13 (`element`: the
    field3 element read for 5 and 11)."""
    exprs = _fields("test1_26_globalVariable1", element) + _fields("localVariable26_1", element)
    writes = [("test1_26_globalVariable%d" % n, e) for n, e in zip(range(2, 14), exprs)]
    m.at_call_site("test1_26_call1", "'test1_26_mutatee.c'::call26_2", lambda m: _write_all(m, writes))


def instrument_test1_28(m, element=5):
    """Before test1_28_call1 returns: the fields of the structure over the
    buffer, read through `temp`, into test1_28_globalVariable2 to 7."""
    writes = [("test1_28_globalVariable%d" % n, e)
              for n, e in zip(range(2, 8), _fields("temp", element, "->"))]
    m.at_exit("test1_28_call1", lambda m: _write_all(m, writes))


def type_shape(t):
    """A type's layout without its names: what makes two types compatible
    for the mutator's comparison."""
    import gdb
    t = t.strip_typedefs()
    if t.code == gdb.TYPE_CODE_ARRAY:
        low, high = t.range()
        return ("array", high - low + 1, type_shape(t.target()))
    if t.code in (gdb.TYPE_CODE_STRUCT, gdb.TYPE_CODE_UNION):
        return ("struct", t.sizeof, tuple(type_shape(f.type) for f in t.fields()))
    return (t.code, t.sizeof)


# (first, second, whether the mutator finds their types compatible)
TYPES27 = [
    ("test1_27_dummy1", "test1_27_dummy2", True),
    ("test1_27_dummy3", "test1_27_dummy4", True),
    ("test1_27_globalVariable5", "test1_27_globalVariable6", True),
    ("test1_27_globalVariable5", "test1_27_globalVariable7", False),
    ("test1_27_globalVariable7", "test1_27_globalVariable8", False),
]


def types_as_expected(m, pairs=TYPES27):
    """Whether every pair's types compare as the mutator expects."""
    import gdb
    return all((type_shape(gdb.parse_and_eval(a).type) == type_shape(gdb.parse_and_eval(b).type))
               == same for a, b, same in pairs)


def instrument_test1_27(m, pairs=TYPES27):
    """The mutator compares the pairs' types and writes 1 into the flag
    when all compare as expected, else 0."""
    m.write("test1_27_globalVariable1", 1 if types_as_expected(m, pairs) else 0)


# ---- analysis: line information and flags ---------------------------------------

def instrument_test1_30(m, change=None):
    """At func30_2's entry the mutator runs test1_30_call1 and writes what
    the line information says of it: addresses of its code into variables
    3, 4 and 5, the last address of its code into 9, its line into 6.
    change(values) may alter {number: value} before they are written."""
    def snippet(m):
        m.call("test1_30_call1")
        start, end = function_range(m, "test1_30_call1")
        values = {3: start, 4: (start + end) // 2, 5: end - 1, 9: end - 1,
                  6: source_line(start)}
        if change:
            change(values)
        for n, value in sorted(values.items()):
            m.write("test1_30_globalVariable%d" % n, value)
    m.at_entry("'test1_30_mutatee.c'::func30_2", snippet)


def _flag(variable):
    def instrument(m, flag=1):
        """The mutator's verdict written into the flag (None: not written)."""
        if flag is not None:
            m.write(variable, flag)
    return instrument


instrument_test1_29 = _flag("test1_29_globalVariable1")
instrument_test1_33 = _flag("test1_33_globalVariable1")
instrument_test1_38 = _flag("test1_38_globalVariable2")


def instrument_test1_39(m, pattern="^test1_39_func"):
    """The mutator searches the functions by a regular expression and
    writes 1 into test1_39_passed when it finds test1_39_func1, else 0."""
    found = re.search(r"\btest1_39_func1\b", m.cmd("info functions %s" % pattern))
    m.write("test1_39_passed", 1 if found else 0)


def nothing(m):
    """No instrumentation: the test examines nothing the stand-in does."""


INSTRUMENT = {
    "test1_12": instrument_test1_12, "test1_14": instrument_test1_14,
    "test1_19": instrument_test1_19, "test1_29": instrument_test1_29,
    "test1_35": instrument_test1_35, "test1_40": instrument_test1_40,
    "test1_41": nothing,
    "test1_18": instrument_test1_18, "test1_21": nothing, "test1_22": instrument_test1_22,
    "test1_23": instrument_test1_23, "test1_24": instrument_test1_24,
    "test1_26": instrument_test1_26, "test1_27": instrument_test1_27,
    "test1_28": instrument_test1_28, "test1_30": instrument_test1_30,
    "test1_33": instrument_test1_33, "test1_34": nothing,
    "test1_38": instrument_test1_38, "test1_39": instrument_test1_39,
}

PASS_LINES = {
    "test1_12": "Passed test #12 (insert/remove and malloc/free)",
    "test1_14": "Passed test #14 (replace/remove function call)",
    "test1_19": "Passed test #19 (oneTimeCode)",
    "test1_29": "Passed test #29 (Zorvan_srcObj class)",
    "test1_35": "Passed test #35 (function relocation)",
    "test1_40": "Passed test #40 (monitor dynamic call site)",
    "test1_41": None,
    "test1_18": "Passed test #18 (read/write a variable in the mutatee)",
    "test1_21": "Passed test #21 (findFunction in module)",
    "test1_22": "Passed test #22 (replace function)",
    "test1_23": "Passed test #23 (local variables)",
    "test1_24": "Passed test #24 (array variables)",
    "test1_26": "Passed test #26 (field operators)",
    "test1_27": "Passed test #27 (type compatibility)",
    "test1_28": "Passed test #28 (user defined fields)",
    "test1_30": "Passed test #30 (line information)",
    "test1_33": "Passed test #33 (control flow graphs)",
    "test1_34": "Passed test #34 (loop information)",
    "test1_38": "Passed test #38 (basic block addresses)",
    "test1_39": "Passed test #39 (regex function search)",
}

# The group's rows of this module, in the group's order.
GROUP_ROWS = ["test1_28", "test1_26", "test1_27", "test1_24", "test1_22", "test1_23",
              "test1_21", "test1_39", "test1_38", "test1_30", "test1_33", "test1_18",
              "test1_34"]


def run_cases(m, test, cases, checks=None, **kw):
    """snippet_point_rows.run_cases over this module's tests."""
    import sys
    snippet_point_rows.run_cases(m, test, cases, checks, rows=sys.modules[__name__], **kw)
