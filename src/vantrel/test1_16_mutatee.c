/* If-else: three checks, each after its own call.  The first if-else has a
   true condition (then-clause 16_1, else-clause 16_2), the second a false one
   (then-clause 16_3, else-clause 16_4); the large clauses must leave 16_5,
   16_7 and 16_9 at 0 and set 16_6, 16_8 and 16_10 to 1. */

int test1_16_globalVariable16_1 = 0;
int test1_16_globalVariable16_2 = 0;
int test1_16_globalVariable16_3 = 0;
int test1_16_globalVariable16_4 = 0;
int test1_16_globalVariable16_5 = 0;
int test1_16_globalVariable16_6 = 0;
int test1_16_globalVariable16_7 = 0;
int test1_16_globalVariable16_8 = 0;
int test1_16_globalVariable16_9 = 0;
int test1_16_globalVariable16_10 = 0;

void test1_16_func2(void)
{
    if (debugPrint)
        puts("test1_16_func2 () called");
}

void test1_16_func3(void)
{
    if (debugPrint)
        puts("test1_16_func3 () called");
}

void test1_16_func4(void)
{
    if (debugPrint)
        puts("test1_16_func4 () called");
}

int test1_16_func1(void)
{
    int failed = 0;

    test1_16_func2();
    if (test1_16_globalVariable16_1 != 1 || test1_16_globalVariable16_2 != 0) {
        logerror("**Failed test #16 (if-else)\n");
        if (test1_16_globalVariable16_1 != 1)
            logerror("    True clause of first if should have been executed but was not.\n");
        if (test1_16_globalVariable16_2 != 0)
            logerror("    False clause of first if should not have been executed but was.\n");
        failed = 1;
    }

    test1_16_func3();
    if (test1_16_globalVariable16_3 != 0 || test1_16_globalVariable16_4 != 1) {
        logerror("**Failed test #16 (if-else)\n");
        if (test1_16_globalVariable16_3 != 0)
            logerror("    True clause of second if should not have been executed but was.\n");
        if (test1_16_globalVariable16_4 != 1)
            logerror("    False clause of second if should have been executed but was not.\n");
        failed = 1;
    }

    test1_16_func4();
    if (test1_16_globalVariable16_5 != 0 || test1_16_globalVariable16_7 != 0 ||
        test1_16_globalVariable16_9 != 0 || test1_16_globalVariable16_6 != 1 ||
        test1_16_globalVariable16_8 != 1 || test1_16_globalVariable16_10 != 1) {
        logerror("    failed large if clauses tests.\n");
        failed = 1;
    }

    if (failed)
        return -1;
    logerror("Passed test #16 (if-else)\n");
    return 0;
}

int test1_16_mutatee(void)
{
    if (test1_16_func1() == 0) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
