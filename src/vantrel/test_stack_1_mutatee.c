/* A plain chain of three calls that stops itself at its end, for the
   mutator's stack walk. */
static int globalVariable1_1 = 0;

void test_stack_1_func3(void)
{
    globalVariable1_1++;
    stop_process_();
}

void test_stack_1_func2(void)
{
    globalVariable1_1++;
    test_stack_1_func3();
}

void test_stack_1_func1(void)
{
    globalVariable1_1++;
    test_stack_1_func2();
}

int test_stack_1_mutatee(void)
{
    test_stack_1_func1();
    test_passes(testname);
    return 0;
}
