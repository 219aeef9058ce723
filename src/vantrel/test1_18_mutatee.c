/* Read/write a variable: the mutator writes 17 into
   test1_18_globalVariable1 before test1_18_func1 reads it.  The failure
   line on standard error prints its own source line, which stays 81. */

#include "vantrel/source_line.h"

/* The unit's path as the failure report prints it: one fixed text in
   every build, not the path the compiler was given. */
#define TEST1_18_SOURCE "../src/../src/vantrel/test1_18_mutatee"

int test1_18_globalVariable1 = 42;

int test1_18_func1(void);

int test1_18_func1(void)
{
    if (test1_18_globalVariable1 == 17) {
        logerror("Passed test #18 (read/write a variable in the mutatee)\n");
        return 0;
    }
    logerror("**Failed test #18 (read/write a variable in the mutatee)\n");
    if (test1_18_globalVariable1 == 42)
        logerror("    test1_18_globalVariable1 still contains 42 (probably it was not written to)\n");
    else
        logerror("    test1_18_globalVariable1 contained %d, not 17 as expected\n",
                 test1_18_globalVariable1);
    return -1;
}

/* Blank lines below keep the failure report on the line it prints. */















































int test1_18_mutatee(void)
{
    if (test1_18_func1() != 0) {
        fprintf(stderr, "%s[%d]:  failing test1_18\n", TEST1_18_SOURCE, __LINE__); LINE_IS(81);
        return -1;
    }
    test_passes(testname);
    return 0;
}
