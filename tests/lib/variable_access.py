"""The mutator's side of the variable-access and type tests, played by the
stand-in: the rows test1_18 (a global written), test1_23 (locals and
shadowed globals), test1_24 (array elements), test1_26 and test1_28
(structure fields) and test1_27 (type compatibility) of
vantrel_group_test.

A rows module as snippet_point_rows describes: `instrument_<test>(m, ...)`
(keywords select the faulty variants), INSTRUMENT, PASS_LINES, run_cases.

Where the mutator compares types, the stand-in compares their layouts in
the debug information and writes the verdict the mutator would write."""

import functools
import sys

import snippet_point_rows


def _write_all(m, writes):
    """(lvalue, value or gdb expression) written in order."""
    for lvalue, value in writes:
        m.write(lvalue, value)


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


def instrument_test1_24(m, first=1, also=()):
    """At the call of call24_2: elements of the global array written with a
    constant (element `first`) and a variable index, elements of it read
    with both; the local array's elements written and read; the
    two-dimensional array's elements written and read; then the (lvalue,
    value) writes of `also`."""
    g1, l1, g8 = "test1_24_globalVariable1", "localVariable24_1", "test1_24_globalVariable8"
    writes = [("%s[%d]" % (g1, first), 2400001),
              ("%s[test1_24_globalVariable2]" % g1, 2400002),
              ("test1_24_globalVariable3", "%s[79]" % g1),
              ("test1_24_globalVariable5", "%s[test1_24_globalVariable4]" % g1),
              ("%s[1]" % l1, 2400005), ("%s[53]" % l1, 2400006),
              ("test1_24_globalVariable6", "%s[79]" % l1),
              ("test1_24_globalVariable7", "%s[83]" % l1),
              ("%s[2][3]" % g8, 2400011), ("test1_24_globalVariable9", "%s[7][9]" % g8)]
    writes += list(also)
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


INSTRUMENT = {
    "test1_18": instrument_test1_18, "test1_23": instrument_test1_23,
    "test1_24": instrument_test1_24, "test1_26": instrument_test1_26,
    "test1_27": instrument_test1_27, "test1_28": instrument_test1_28,
}

PASS_LINES = {
    "test1_18": "Passed test #18 (read/write a variable in the mutatee)",
    "test1_23": "Passed test #23 (local variables)",
    "test1_24": "Passed test #24 (array variables)",
    "test1_26": "Passed test #26 (field operators)",
    "test1_27": "Passed test #27 (type compatibility)",
    "test1_28": "Passed test #28 (user defined fields)",
}

# snippet_point_rows.run_cases over this module's tests.
run_cases = functools.partial(snippet_point_rows.run_cases, rows=sys.modules[__name__])
