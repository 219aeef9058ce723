/* A function to which the mutator adds symbols; nothing here calls it. */

int add_sym_func(int my_param);

int add_sym_func(int my_param)
{
    int my_local_var = my_param * 5;
    return my_local_var * 4;
}

int test_add_symbols_mutatee(void)
{
    return 0;
}
