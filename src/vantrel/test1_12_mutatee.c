/* Insert and remove a call across a self-stop: the mutator inserts a call
   of test1_12_call1 into test1_12_func2 before its first call and removes
   it while the process is stopped, so the call runs exactly once. */

static volatile int globalVariable12_1 = 0;

void test1_12_func2(void);
void test1_12_call1(void);

void test1_12_func2(void)
{
    int a = 1, b = 2;
    dummy3__ = a + b;
}

/* Called only by inserted code. */
void test1_12_call1(void)
{
    globalVariable12_1++;
}

int test1_12_mutatee(void)
{
    test1_12_func2();
    stop_process_();
    test1_12_func2();

    if (globalVariable12_1 == 1) {
        logerror("Passed test #12 (insert/remove and malloc/free)\n");
        test_passes(testname);
        return 0;
    }
    logerror("**Failed test #12 (insert/remove and malloc/free)\n");
    logerror("TARVO: #12 failed because globalVariable12_1 == %d\n", globalVariable12_1);
    return -1;
}
