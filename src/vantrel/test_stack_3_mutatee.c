/* Stops once by itself; a second stop comes only from test_stack_3_func3,
   which nothing here calls: the mutator inserts a call of it, and its walk
   from there passes through the inserted code. */
void test_stack_3_func4(void)
{
}

void test_stack_3_func3(void)
{
    stop_process_();
}

void test_stack_3_func2(void)
{
    test_stack_3_func4();
}

void test_stack_3_func1(void)
{
    stop_process_();
    test_stack_3_func2();
}

int test_stack_3_mutatee(void)
{
    test_stack_3_func1();
    return 0;
}
