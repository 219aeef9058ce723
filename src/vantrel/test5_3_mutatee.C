/* Overloaded operator: func_cpp applies the prefix ++ to a local object;
   the mutator is to pass the operator's result (3) to call_cpp. */
#include "cpp_test.h"

overload_op_test test5_3_test3;

static int passed = 0;

/* Called only by the mutator. */
void overload_op_test::call_cpp(int arg)
{
    if (arg == 3) {
        passed = 1;
        logerror("Passed test #3 (overload operator)\n");
    } else {
        logerror("**Failed** test #3 (overload operator)\n");
        logerror("    Overload operator++ return wrong value\n");
    }
}

/* Returns CPP_TEST_UTIL_VAR and increments nothing. */
int overload_op_test::operator++()
{
    return cpp_test_util::CPP_TEST_UTIL_VAR;
}

void overload_op_test::func_cpp()
{
    overload_op_test test;

    ++test;
}

int test5_3_mutatee(void)
{
    test5_3_test3.overload_op_test::func_cpp();
    if (passed) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
