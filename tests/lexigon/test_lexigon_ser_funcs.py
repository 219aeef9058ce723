"""test_lexigon_ser_funcs: the serialisation twin of test_type_info with
its own names; the row sets test_lexigon_ser_funcs_var1 to 1.  Called with
7, sf_my_test_type_info_func writes one line of 15 characters and stores
its length."""
import symtab_rows

symtab_rows.scenario(
    "test_lexigon_ser_funcs",
    symbols_=[("sf_my_test_type_info_func", "void (int)", "T", "i", None),
              ("sf_e1", "enum sf_enum1", "B", None, 0),
              ("sf_ms", "struct sf_mystruct", "B", None, None),
              ("sf_my_array", "sf_int_array_t", "B", None, None),
              ("sf_u1", "union sf_my_union", "B", None, None),
              ("test_lexigon_ser_funcs_var1", "int", "B", None, 0)],
    frames=[("sf_my_test_type_info_func", [("foo", "int")],
             [("rr", "int"), ("ip", "sf_my_intptr_t"), ("r", "sf_int_alias_t")])],
    types=[("enum sf_enum1", 4, [("sf1_1", 20), ("sf1_2", 40), ("sf1_3", 60), ("sf1_4", 80)]),
           ("struct sf_mystruct", 16, [("sf_elem1", "int", 0), ("sf_elem2", "long", 4),
                                       ("sf_elem3", "char", 8), ("sf_elem4", "float", 12)]),
           ("union sf_my_union", 4, [("sf_my_str", "char *", 0), ("sf_my_int", "int", 0)])],
    typedefs=[("sf_int_array_t", "int [256]"), ("sf_my_intptr_t", "int *"),
              ("sf_int_alias_t", "int")],
    calls=[("sf_my_test_type_info_func", (7,), None)],
    reads=[("(int)sf_e1", 20), ("sf_ms.sf_elem1", 15), ("sf_u1.sf_my_int", 15),
           ("sf_my_array[0]", 15), ("test_lexigon_ser_funcs_var1", 0)],
    at_exit=[("test_lexigon_ser_funcs_mutatee", "test_lexigon_ser_funcs_var1", 1)],
    stderr="booga booga: 7\n")
