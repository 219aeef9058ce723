"""test_type_info: the types, the variables of those types and the typed
locals that the mutator's type reader looks up.  The mutator calls
my_test_type_info_func2, which writes two lines (26 characters each) and
leaves e1 at ef1_1 and ms.elem1 and u1.my_int at 26."""
import symtab_rows

LINE = "booga booga: %d: my_string\n"

symtab_rows.scenario(
    "test_type_info",
    symbols_=[("my_test_type_info_func", "void (int)", "T", "i", None),
              ("my_test_type_info_func2", "void (void)", "T", "v", None),
              ("e1", "enum enum1", "B", None, 0),
              ("ms", "struct mystruct", "B", None, None),
              ("my_string", "const char *", "D", None, None),
              ("u1", "union my_union", "B", None, None)],
    frames=[("my_test_type_info_func", [("foo", "int")],
             [("my_array", "int_array_t"), ("rr", "int"), ("ip", "my_intptr_t"),
              ("r", "int_alias_t")]),
            ("my_test_type_info_func2", [],
             [("myfuncptr2", "func_ptr_typedef_t"), ("myfuncptr", "void (*)(int)")])],
    types=[("enum enum1", 4, [("ef1_1", 20), ("ef1_2", 40), ("ef1_3", 60), ("ef1_4", 80)]),
           ("struct mystruct", 20, [("elem1", "int", 0), ("elem2", "double", 4),
                                    ("elem3", "char", 12), ("elem4", "float", 16)]),
           ("union my_union", 4, [("my_float", "float", 0), ("my_int", "int", 0)])],
    typedefs=[("func_ptr_typedef_t", "void (*)(int)"), ("int_array_t", "int [256]"),
              ("my_intptr_t", "int *"), ("int_alias_t", "int")],
    reads=[("(int)e1", 20), ("ms.elem1", 26), ("u1.my_int", 26), ("ms.elem2", 0),
           ("$_streq(my_string, \"my_string\")", 1)],
    calls=[("my_test_type_info_func2", (), None)],
    stderr=(LINE % 5) + (LINE % 6))
