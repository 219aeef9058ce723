"""The whole symbol-table group without a debugger: "-runall" runs the ten
rows in table order, writes only the relocation row's line and ends with
status 255; the program does not start where libtestA.so is not on the
library search path (the loader's status 127), and one row runs alone."""
import os
import sys

from mutatee import Checks, run

ROWS = ["test_type_info", "test_anno_basic_types", "test_module", "test_lookup_func",
        "test_lookup_var", "test_line_info", "test_relocations", "test_add_symbols",
        "test_lexigon_ser_funcs", "test_ser_anno"]
WELCOME = "welcome to test_relocations_mutatee\n"

prog = os.path.abspath(sys.argv[1])
c = Checks()

r = run(prog, ["-runall"], resumelog=True)
c.equal((r.status, r.sig), (255, None), "-runall: status 255")
c.equal(r.resume, [x for row in ROWS for x in (row, "0")], "-runall: rows in table order")
c.equal((r.stdout, r.stderr), ("", WELCOME), "-runall: only the relocation row writes")

without = {k: v for k, v in os.environ.items() if k != "LD_LIBRARY_PATH"}
r = run(prog, ["-run", "test_relocations"], resumelog=True, env=without)
c.equal((r.status, r.sig), (127, None), "without libtestA.so: the loader's status")
c.contains(r.stderr, "libtestA.so: cannot open shared object file", "without libtestA.so: why")
c.equal(r.resume, None, "without libtestA.so: no row ran")

r = run(prog, ["-run", "test_module"], resumelog=True)
c.equal((r.status, r.resume, r.stdout, r.stderr), (255, ["test_module", "0"], "", ""),
        "-run test_module alone")
c.done()
