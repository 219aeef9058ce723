/* A function that the mutator looks up by name and whose parameter and
   local it reads; nothing here calls it. */

int lookup_func(int my_param);

int lookup_func(int my_param)
{
    int my_local_var = my_param * 5;
    return my_local_var * 4;
}

int test_lookup_func_mutatee(void)
{
    return 0;
}
