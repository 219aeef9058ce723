"""test_lookup_var: the external int lookup_var, 4 at start and still 4
when the row has run (nothing in the program touches it)."""
import symtab_rows

symtab_rows.scenario(
    "test_lookup_var",
    symbols_=[("lookup_var", "int", "D", None, 4)],
    at_exit=[("test_lookup_var_mutatee", "lookup_var", 4)])
