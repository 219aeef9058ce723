"""test_line_info: the line numbers the mutator's line reader expects, from
the debug information of test_line_info_mutatee.c (not the wrapper).  The
entry calls test_line_info_func with 1000, which gives 2010."""
import program_file
import symtab_rows

SOURCE = "/lexigon/test_line_info_mutatee.c"


def block_of(m, func):
    import gdb  # the session runs inside gdb
    b = gdb.block_for_pc(m.addr(func))
    while b.function is None:
        b = b.superblock
    return b


def line_layout(m, c):
    import gdb  # the session runs inside gdb
    cxx = symtab_rows.is_cxx(m)
    entry = 2012 if cxx else 2013
    # Each function's line table in address order, and its declaration line.
    for func, table, decl in [
            ("test_line_info_func", [1000, 2003, 2004, 2005, 2007, 2005, 2009, 2010], 1000),
            ("test_line_info_mutatee", [entry, 2014, 2016, 2017], entry)]:
        b = block_of(m, func)
        c.equal(program_file.lines(m.program, b.start, b.end), table, "%s: line table" % func)
        sym = gdb.lookup_global_symbol(func)
        c.check(sym.symtab.filename.endswith(SOURCE), "%s: in the test's source" % func,
                sym.symtab.filename)
        c.equal(sym.line, decl, "%s: declaration line" % func)
        c.contains(m.cmd("info line " + func), "Line %d of \"" % table[0],
                   "info line %s" % func)
    # The parameter and the locals where they are declared.
    got = [(s.name, s.line) for s in block_of(m, "test_line_info_func")]
    c.equal(sorted(got), sorted([("arg1", 1000), ("local_var1", 2000), ("local_var2", 2001),
                                 ("i", 2002)]), "declaration lines of arg1 and the locals")
    # The call of test_line_info_func is on line 2014.
    sites = m.call_sites("test_line_info_mutatee", "test_line_info_func")
    c.equal([gdb.find_pc_line(a).line for a, _ in sites], [2014], "the call's line")


symtab_rows.scenario(
    "test_line_info",
    symbols_=[("test_line_info_func", "int (int)", "T", "i", None)],
    frames=[("test_line_info_func", [("arg1", "int")],
             [("local_var1", "int"), ("local_var2", "int"), ("i", "int")])],
    static=line_layout,
    calls=[("test_line_info_func", (1000,), 2010), ("test_line_info_func", (0,), 10),
           ("test_line_info_func", (-5,), 10)],
    at_exit=[("test_line_info_func", "$eax", 2010)])
