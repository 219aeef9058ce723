/* Exceptions: call_cpp throws a sample_exception, which func_cpp catches
   by reference; the mutator is to call test5_6_passed with the test number
   that func_cpp's testno holds.  An exception of any other type is logged
   and thrown on, which ends the process. */
#include "cpp_test.h"

exception_test test5_6_test6;

static int passed = 0;

void sample_exception::response()
{
    int dummy1__ = 1;
    int dummy2__ = 2;
    dummy3__ = dummy1__ + dummy2__;
}

/* Called only by the mutator. */
void test5_6_passed(int arg)
{
    if (arg == 6) {
        passed = 1;
        logerror("Passed test #6 (exception)\n");
    } else {
        logerror("**Failed** test #6 (exception)\n");
    }
}

void exception_test::call_cpp()
{
    volatile int a = 0;

    /* Thrown by value, caught by reference. */
    if (a == 0)
        throw sample_exception();
}

void exception_test::func_cpp()
{
    try {
        int testno = 6;

        call_cpp();
        logerror("Missed proper exception\n");
    } catch (sample_exception &ex) {
        ex.response();
    } catch (...) {
        logerror("**Failed** test #6 (exception)\n");
        logerror("    Does not catch appropriate exception\n");
        throw;
    }
}

int test5_6_mutatee(void)
{
    test5_6_test6.exception_test::func_cpp();
    if (passed) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
