"""The mutator's side of the relocation, call-site and replacement tests,
played by the stand-in: the solo mutatees test1_35 (function relocation),
test1_40 (the dynamic call site) and test1_14 (calls replaced and removed
at their sites), and the row test1_22 of vantrel_group_test (functions
replaced by one another).

A rows module as snippet_point_rows describes: `instrument_<test>(m, ...)`
(keywords select the faulty variants), INSTRUMENT, PASS_LINES, run_cases.

gdb cannot relocate code: for test1_35 the stand-in gives the result that
the relocated function's instrumentation would."""

import functools
import re
import sys

import standin
import snippet_point_rows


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


INSTRUMENT = {
    "test1_35": instrument_test1_35, "test1_40": instrument_test1_40,
    "test1_14": instrument_test1_14, "test1_22": instrument_test1_22,
}

PASS_LINES = {
    "test1_35": "Passed test #35 (function relocation)",
    "test1_40": "Passed test #40 (monitor dynamic call site)",
    "test1_14": "Passed test #14 (replace/remove function call)",
    "test1_22": "Passed test #22 (replace function)",
}

# snippet_point_rows.run_cases over this module's tests.
run_cases = functools.partial(snippet_point_rows.run_cases, rows=sys.modules[__name__])
