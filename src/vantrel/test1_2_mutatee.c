/* Four-parameter call: the mutator inserts into test1_2_func2_1 a call of
   test1_2_call2_1(1, 2, "testString2_1", 0x1234face). */
#include <string.h>

volatile int passed = 0;
static volatile int call2_1_called = 0;

void test1_2_func2_1(void);
void test1_2_call2_1(int arg1, int arg2, char *arg3, void *arg4);

void test1_2_func2_1(void)
{
    if (debugPrint)
        printf("func2_1 () called\n");
}

/* Called only by inserted code.  A null arg3 is a wrong argument: it is
   reported, never dereferenced. */
void test1_2_call2_1(int arg1, int arg2, char *arg3, void *arg4)
{
    unsigned long val = 0x1234face;
    int arg3_ok;

    call2_1_called = 1;
    arg3_ok = arg3 != NULL && strcmp(arg3, "testString2_1") == 0;

    if (arg1 == 1 && arg2 == 2 && arg3_ok && (unsigned long)arg4 == val) {
        logerror("Passed test #2 (four parameter function)\n");
        passed = 1;
        return;
    }

    logerror("**Failed** test #2 (four parameter function)\n");
    if (arg1 != 1)
        logerror("    arg1 = %d, should be 1\n", arg1);
    if (arg2 != 2)
        logerror("    arg2 = %d, should be 2\n", arg2);
    if (!arg3_ok)
        logerror("    arg3 = %s, should be \"testString2_1\"\n",
                 arg3 != NULL ? arg3 : "(null)");
    if ((unsigned long)arg4 != val)
        logerror("    arg4 = %p, should be %p\n", arg4, (void *)val);
}

int test1_2_mutatee(void)
{
    test1_2_func2_1();
    if (passed) {
        test_passes(testname);
        return 0;
    }
    if (!call2_1_called) {
        logerror("**Failed** test #2 (four parameter function)\n");
        logerror("    instrumentation not called\n");
    }
    return -1;
}
