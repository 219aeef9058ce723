/* The mutator inserts snippets at test_snip_remove_func and removes some of
   them again before the call; those that stay leave test_snip_remove_var at
   2. */

int test_snip_remove_var = 0;

int test_snip_remove_func(void);

int test_snip_remove_func(void)
{
    return 5;
}

int test_snip_remove_mutatee(void)
{
    test_snip_remove_func();
    if (test_snip_remove_var == 2) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
