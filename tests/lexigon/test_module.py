"""test_module: the modules the mutator reads.  The program is linked from
the group table, then the ten wrapper units in their own order (each
recording its test's source as an included file), then mutatee_util and
mutatee_driver; in the C builds each unit's functions follow one another
in source order."""
import program_file
import symtab_rows

LINKED = ["test_lookup_func", "test_lookup_var", "test_line_info", "test_module",
          "test_relocations", "test_lexigon_ser_funcs", "test_ser_anno", "test_type_info",
          "test_anno_basic_types", "test_add_symbols"]

# The functions of each wrapper unit in source order (the wrapper's own
# first), in C spelling.
FUNCTIONS = {
    "test_lookup_func": ["lookup_func"],
    "test_line_info": ["test_line_info_func"],
    "test_relocations": ["func_relocations_mutatee"],
    "test_lexigon_ser_funcs": ["sf_my_test_type_info_func"],
    "test_type_info": ["my_test_type_info_func", "my_test_type_info_func2"],
    "test_anno_basic_types": ["foo"],
    "test_add_symbols": ["add_sym_func"],
}


def modules(m, c):
    import gdb  # the session runs inside gdb
    units = program_file.line_programs(m.program)
    names = [u for u, _ in units]
    want = (["lexigon_group_test_group.c"] + ["solo_mutatee_boilerplate.c"] * len(LINKED)
            + ["mutatee_util.c", "mutatee_driver.c"])
    c.equal(names, want, "units in link order")
    included = [program_file.files_of(rows)[1:] for _, rows in units[1:1 + len(LINKED)]]
    c.equal([[f.rsplit("/", 1)[-1] for f in inc] for inc in included],
            [[t + "_mutatee.c"] for t in LINKED],
            "each wrapper unit records its test's source as an included file")
    # Each entry function is defined in its test's source.
    for t in LINKED:
        sym = gdb.lookup_global_symbol(t + "_mutatee")
        c.check(sym is not None and sym.symtab.filename.endswith("/lexigon/%s_mutatee.c" % t),
                "%s_mutatee is defined in %s_mutatee.c" % (t, t),
                sym and sym.symtab.filename)
    if symtab_rows.is_cxx(m):
        return
    order = []
    for t in LINKED:
        order += ["kill_compiler_warnings_" + t] + FUNCTIONS.get(t, []) + [t + "_mutatee"]
    addrs = [m.addr(f) for f in order]
    c.equal([f for _, f in sorted(zip(addrs, order))], order,
            "the functions lie in link order and in source order within a unit")


symtab_rows.scenario("test_module", static=modules)
