/* Names in different scopes: a global, a local, a member of the object and
   one of its base, each read by its own scope's name; the mutator is to
   call pass. */
#include "cpp_test.h"

namespace_test test5_5_test5;

int local_file_var_5_5 = 3;

static int passed = 0;

void namespace_test::func_cpp()
{
    int local_fn_var = local_file_var_5_5;

    class_variable = local_fn_var;
    if (::CPP_DEFLT_ARG != 1024)
        logerror("::CPP_DEFLT_ARG init value wrong\n");
    if (cpp_test_util::CPP_TEST_UTIL_VAR != 0)
        logerror("cpp_test_util::CPP_TEST_UTIL_VAR int value wrong\n");
}

/* Called only by the mutator. */
void namespace_test::pass()
{
    passed = 1;
}

int test5_5_mutatee(void)
{
    test5_5_test5.namespace_test::func_cpp();
    if (passed) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
