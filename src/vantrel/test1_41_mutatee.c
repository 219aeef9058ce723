/* The mutator's own test: the mutatee only runs test1_41_func1 once and
   leaves the verdict to the mutator; it never passes by itself. */

void test1_41_func1(void);

void test1_41_func1(void)
{
    int a = 1, b = 2;
    dummy3__ = a + b;
}

int test1_41_mutatee(void)
{
    test1_41_func1();
    return -1;
}
