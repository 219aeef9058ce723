"""test_ser_anno: only the wrapper and the entry function, which returns 0."""
import symtab_rows

symtab_rows.scenario("test_ser_anno", calls=[("test_ser_anno_mutatee", (), 0)])
