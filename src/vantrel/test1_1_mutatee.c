/* Zero-argument call: the mutator inserts a call of test1_1_call1_1, which
   sets globalVariable1_1 to 11, before func1_2 has returned. */

static int globalVariable1_1 = 0;

void test1_1_func1_1(void);
void test1_1_call1_1(void);
static void func1_2(void);

void test1_1_func1_1(void)
{
    if (debugPrint)
        printf("Value of globalVariable1_1 is %d.\n", globalVariable1_1);
    func1_2();
    if (debugPrint)
        printf("Value of globalVariable1_1 is now %d.\n", globalVariable1_1);

    if (globalVariable1_1 == 11) {
        logerror("\nPassed test #1 (zero arg function call)\n");
    } else {
        logerror("\n**Failed** test #1 (zero arg function call)\n");
        logerror("\tglobalVariable1_1 = %d, not 11\n", globalVariable1_1);
    }
    flushOutputLog();
}

static void func1_2(void)
{
    if (debugPrint)
        printf("func1_2 () called\n");
}

/* Called only by inserted code. */
void test1_1_call1_1(void)
{
    if (debugPrint)
        printf("call1() called - setting globalVariable1_1 = 11\n");
    globalVariable1_1 = 11;
}

int test1_1_mutatee(void)
{
    test1_1_func1_1();
    if (globalVariable1_1 == 11) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
