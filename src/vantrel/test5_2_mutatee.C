/* Overloaded functions: func_cpp calls the three overloads of
   overload_func_test::call_cpp; the mutator is to call pass. */
#include "cpp_test.h"

overload_func_test test5_2_test2;

static int passed = 0;

void overload_func_test::call_cpp(const char *arg1)
{
    int dummy1__ = 1;
    int dummy2__ = 2;
    dummy3__ = dummy1__ + dummy2__;
}

void overload_func_test::call_cpp(int arg1)
{
    int dummy1__ = 1;
    int dummy2__ = 2;
    dummy3__ = dummy1__ + dummy2__;
}

void overload_func_test::call_cpp(int arg1, float arg2)
{
    int dummy1__ = 1;
    int dummy2__ = 2;
    dummy3__ = dummy1__ + dummy2__;
}

void overload_func_test::func_cpp()
{
    call_cpp("test overload function");
    call_cpp(2);
    call_cpp(2, (float)2.0);
}

/* Called only by the mutator. */
void overload_func_test::pass()
{
    passed = 1;
}

int test5_2_mutatee(void)
{
    test5_2_test2.overload_func_test::func_cpp();
    if (passed) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
