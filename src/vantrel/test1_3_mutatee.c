/* Passing variables: the mutator inserts into test1_3_func3_1 a call of
   test1_3_call3_1 with the value of test1_3_globalVariable3_1 and 32. */

int test1_3_globalVariable3_1 = 31;
static int passed = 0;
static volatile int inst_called = 0;

void test1_3_func3_1(void);
void test1_3_call3_1(int arg1, int arg2);

void test1_3_func3_1(void)
{
    if (debugPrint)
        printf("func3_1 () called\n");
}

/* Called only by inserted code. */
void test1_3_call3_1(int arg1, int arg2)
{
    inst_called = 1;
    if (arg1 == 31 && arg2 == 32) {
        logerror("Passed test #3 (passing variables to functions)\n");
        passed = 1;
    } else {
        logerror("**Failed** test #3 (passing variables to functions)\n");
        logerror("    arg1 = %d, should be 31\n", arg1);
        logerror("    arg2 = %d, should be 32\n", arg2);
    }
}

int test1_3_mutatee(void)
{
    test1_3_func3_1();
    if (passed) {
        test_passes(testname);
        return 0;
    }
    if (!inst_called) {
        logerror("**Failed** test #3 (passing variables to functions)\n");
        logerror("    instrumentation not called\n");
    }
    return -1;
}
