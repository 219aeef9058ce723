"""The mutator's side of the analysis tests, in which it only examines the
program and at most writes a result, played by the stand-in: the solo
mutatees test1_29 (source objects) and test1_41, and the rows test1_21
(function look-up), test1_30 (line information), test1_33 (flow graphs),
test1_34 (loops), test1_38 (basic blocks) and test1_39 (regex function
search) of vantrel_group_test.

A rows module as snippet_point_rows describes: `instrument_<test>(m, ...)`
(keywords select the faulty variants), INSTRUMENT, PASS_LINES, run_cases.

Where the mutator's own analysis decides (flow graphs, loops, function
search) the stand-in does the cheapest honest thing that gdb can: it
reads the debug information and the disassembly, and writes the verdict
the mutator would write."""

import functools
import re
import sys

import snippet_point_rows
from source_lines import function_range, source_line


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
    "test1_29": instrument_test1_29, "test1_41": nothing,
    "test1_21": nothing, "test1_30": instrument_test1_30,
    "test1_33": instrument_test1_33, "test1_34": nothing,
    "test1_38": instrument_test1_38, "test1_39": instrument_test1_39,
}

PASS_LINES = {
    "test1_29": "Passed test #29 (Zorvan_srcObj class)",
    "test1_41": None,
    "test1_21": "Passed test #21 (findFunction in module)",
    "test1_30": "Passed test #30 (line information)",
    "test1_33": "Passed test #33 (control flow graphs)",
    "test1_34": "Passed test #34 (loop information)",
    "test1_38": "Passed test #38 (basic block addresses)",
    "test1_39": "Passed test #39 (regex function search)",
}

# snippet_point_rows.run_cases over this module's tests.
run_cases = functools.partial(snippet_point_rows.run_cases, rows=sys.modules[__name__])
