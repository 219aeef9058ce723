/* Static member: two objects read the one static_test::count; the mutator
   is to call pass. */
#include "cpp_test.h"

static_test test5_4_test4;

static int passed = 0;

/* Not used by any code. */
static const int local_file_var = 3;

int static_test::count = 0;

void static_test::func_cpp()
{
    static_test obj1;
    static_test obj2;

    if ((obj1.call_cpp() + 1) != obj2.call_cpp()) {
        logerror("**Failed** test #4 (static member)\n");
        logerror("    C++ objects of the same class have different static members\n");
    }
}

/* Called only by the mutator. */
void static_test::pass()
{
    passed = 1;
    logerror("Passed test #4 (static member)\n");
}

int test5_4_mutatee(void)
{
    test5_4_test4.static_test::func_cpp();
    if (passed) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
