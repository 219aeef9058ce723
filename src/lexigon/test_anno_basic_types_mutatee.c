/* A function that the mutator annotates; nothing here calls it. */

int foo(void);

int foo(void)
{
    return 4;
}

int test_anno_basic_types_mutatee(void)
{
    return 0;
}
