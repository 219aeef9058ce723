/* Derivation: derivation_test inherits cpp_test_util::call_cpp, which the
   entry function calls with 42 (ignored).  The mutator is to call
   test5_9_passed. */
#include "cpp_test.h"

derivation_test test5_9_test9;

static int passed = 0;

void derivation_test::func_cpp()
{
    int dummy1__ = 1;
    int dummy2__ = 2;
    dummy3__ = dummy1__ + dummy2__;
}

/* Called only by the mutator. */
void test5_9_passed()
{
    passed = 1;
    logerror("Passed test #9 (derivation)\n");
}

int test5_9_mutatee(void)
{
    test5_9_test9.derivation_test::func_cpp();
    test5_9_test9.cpp_test_util::call_cpp(42);
    if (passed) {
        test_passes(testname);
        return 0;
    }
    logerror("**Failed** test5_9 (derivation)\n");
    logerror("    Instrumentation not called?\n");
    return -1;
}
