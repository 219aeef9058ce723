/* The mutator makes loadsnstores call countLoad at every instruction that
   reads memory; the check compares the records with the expected ones. */
#include "test_mem_util.h"

int test_mem_1_passed = 0;

void check1(void);

void check1(void)
{
    if (loadCnt == loadExp) {
        logerror("Passed test_mem_1 (load instrumentation)\n");
        test_mem_1_passed = 1;
    } else {
        logerror("**Failed** test_mem_1 (load instrumentation)\n");
        logerror("    load counter seems wrong (%d expected, %d counted)\n", loadExp, loadCnt);
    }
}

int test_mem_1_mutatee(void)
{
    test_mem_run(check1);
    if (test_mem_1_passed) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
