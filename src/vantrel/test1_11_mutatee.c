/* Four kinds of point: test1_11_func1 moves the position 0 (entry), 1 (before
   the call of func2), 2 (after it), 3 (exit); the call inserted at each point
   records whether it saw the position of that point, and the exit call
   judges. */

static int globalVariable11_1 = 0;
static int globalVariable11_2 = 0;
static int globalVariable11_3 = 0;
static int globalVariable11_4 = 0;
static int globalVariable11_5 = 0;

static int test_passed = 0;

static void func2(void)
{
    globalVariable11_1 = 2;
}

void test1_11_func1(void)
{
    globalVariable11_1 = 1;
    func2();
    globalVariable11_1 = 3;
}

void test1_11_call1(void)
{
    if (globalVariable11_1 == 0)
        globalVariable11_2 = 1;
}

void test1_11_call2(void)
{
    if (globalVariable11_1 == 1)
        globalVariable11_3 = 1;
}

void test1_11_call3(void)
{
    if (globalVariable11_1 == 2)
        globalVariable11_4 = 1;
}

void test1_11_call4(void)
{
    if (globalVariable11_1 == 3)
        globalVariable11_5 = 1;

    if (globalVariable11_2 && globalVariable11_3 && globalVariable11_4 && globalVariable11_5) {
        logerror("Passed test #11 (snippets at entry,exit,call)\n");
        test_passed = 1;
        return;
    }
    logerror("**Failed test #11 (snippets at entry,exit,call)\n");
    if (!globalVariable11_2)
        logerror("    entry snippet not called at the correct time\n");
    if (!globalVariable11_3)
        logerror("    pre call snippet not called at the correct time\n");
    if (!globalVariable11_4)
        logerror("    post call snippet not called at the correct time\n");
    if (!globalVariable11_5)
        logerror("    exit snippet not called at the correct time\n");
}

int test1_11_mutatee(void)
{
    test1_11_func1();
    if (test_passed) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
