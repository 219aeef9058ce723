/* Insertion order: the mutator inserts calls of call1, call2 and call3 at the
   entry of test1_10_func1.  Each call advances the turn counter only in its
   own turn, so only the order call1, call2, call3 sets all three flags. */

static int globalVariable10_1 = 0;
static int globalVariable10_2 = 0;
static int globalVariable10_3 = 0;
static int globalVariable10_4 = 0;

static int passed = 0;

void test1_10_call1(void)
{
    if (globalVariable10_4 == 0) {
        globalVariable10_4 = 1;
        globalVariable10_1 = 1;
    }
}

void test1_10_call2(void)
{
    if (globalVariable10_4 == 1) {
        globalVariable10_4 = 2;
        globalVariable10_2 = 1;
    }
}

void test1_10_call3(void)
{
    if (globalVariable10_4 == 2) {
        globalVariable10_4 = 3;
        globalVariable10_3 = 1;
    }
}

void test1_10_func1(void)
{
    if (globalVariable10_1 == 1 && globalVariable10_2 == 1 &&
        globalVariable10_3 == 1 && globalVariable10_4 == 3) {
        logerror("Passed test #10 (insert snippet order)\n");
        passed = 1;
        return;
    }
    logerror("** Failed test #10 (insert snippet order)\n");
    if (!globalVariable10_1)
        logerror("    test1_10_call1 was not called first\n");
    if (!globalVariable10_2)
        logerror("    test1_10_call2 was not called second\n");
    if (!globalVariable10_3)
        logerror("    test1_10_call3 was not called third\n");
    passed = 0;
}

int test1_10_mutatee(void)
{
    test1_10_func1();
    if (passed) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
