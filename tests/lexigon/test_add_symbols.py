"""test_add_symbols: add_sym_func, the function to which the mutator adds
symbols, with its parameter and local; called with 3 it gives 60."""
import symtab_rows

symtab_rows.scenario(
    "test_add_symbols",
    symbols_=[("add_sym_func", "int (int)", "T", "i", None)],
    frames=[("add_sym_func", [("my_param", "int")], [("my_local_var", "int")])],
    calls=[("add_sym_func", (3,), 60), ("add_sym_func", (0,), 0)])
