/* Argument passing: arg_test::call_cpp takes a constant, a reference and
   a default argument.  The mutator is to make call_cpp see 1 in place of
   the default 1024, and to call arg_pass with the test number; only
   arg_pass passes the test. */
#include "cpp_test.h"

arg_test test1;

void arg_test::dummy()
{
    int dummy1__ = 1;
    int dummy2__ = 2;
    dummy3__ = dummy1__ + dummy2__;
}

/* Called only by the mutator. */
void arg_test::arg_pass(int test)
{
    if (test == 1 && value == 5) {
        logerror("Passed test #1 (C++ argument pass)\n");
        test_passes(testname);
    } else {
        logerror("**Failed** test #1 (C++ argument pass)\n");
        logerror("    Passed in an incorrect parameter value:\n");
        logerror("    test = %d, this = %u, test1 = %u\n", test,
                 (unsigned)(uintptr_t)this, (unsigned)(uintptr_t)&test1);
    }
}

void arg_test::call_cpp(const int arg1, int &arg2, int arg3)
{
    const int m = 8;
    int n = 6;
    int &reference = n;
    int dummystringthatisunique = 42;

    dummy();
    if (arg3 != 1) {
        logerror("**Failed** test #1 (C++ argument pass)\n");
        logerror("    Default argument value is not changed\n");
    }
    if (arg2 == arg1)
        arg2 = CPP_DEFLT_ARG;
}

void arg_test::func_cpp()
{
    int test = 1;
    int arg2 = 1;

    call_cpp(test, arg2);
}

/* Passes only through arg_pass. */
int test5_1_mutatee(void)
{
    test1.arg_test::func_cpp();
    return 0;
}
