"""test_lookup_func: the mutator finds lookup_func by name, with its
parameter and local; called with 3 it gives 60."""
import symtab_rows

symtab_rows.scenario(
    "test_lookup_func",
    symbols_=[("lookup_func", "int (int)", "T", "i", None)],
    frames=[("lookup_func", [("my_param", "int")], [("my_local_var", "int")])],
    calls=[("lookup_func", (3,), 60), ("lookup_func", (-2,), -40)])
