/* A shadowing declaration: inside decl_test::func_cpp a local
   CPP_DEFLT_ARG (8) hides the global (1024).  The mutator is to call
   call_cpp with the value that the name has inside func_cpp. */
#include "cpp_test.h"

decl_test test5_8_test8;

static int passed = 0;
static int inst_called = 0;

/* Called only by the mutator. */
void decl_test::call_cpp(int test)
{
    inst_called = 1;
    if (test == 8) {
        passed = 1;
    } else {
        logerror("**Failed** test #8 (C++ argument pass)\n");
        logerror("    Pass in an incorrect parameter value\n");
    }
}

void decl_test::func_cpp()
{
    int CPP_DEFLT_ARG = 8;

    if (CPP_DEFLT_ARG != 8)
        logerror("CPP_DEFLT_ARG init value wrong\n");
    if (::CPP_DEFLT_ARG != 1024)
        logerror("::CPP_DEFLT_ARG init value wrong\n");
    if (cpp_test_util::CPP_TEST_UTIL_VAR != 0)
        logerror("cpp_test_util::CPP_TEST_UTIL_VAR int value wrong, expected %d, got %d\n",
                 0, cpp_test_util::CPP_TEST_UTIL_VAR);
}

int test5_8_mutatee(void)
{
    test5_8_test8.decl_test::func_cpp();
    if (passed) {
        logstatus("Passed test #8 (declaration)\n");
        test_passes(testname);
        return 0;
    }
    /* When call_cpp ran, it has logged the failure already. */
    if (!inst_called) {
        logerror("**Failed test #8 (declaration)\n");
        logerror("    Instrumentation not called\n");
    }
    return -1;
}
