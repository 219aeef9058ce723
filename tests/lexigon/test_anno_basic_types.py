"""test_anno_basic_types: foo, without parameters, gives 4."""
import symtab_rows

symtab_rows.scenario(
    "test_anno_basic_types",
    symbols_=[("foo", "int (void)", "T", "v", None)],
    frames=[("foo", [], [])],
    calls=[("foo", (), 4)])
