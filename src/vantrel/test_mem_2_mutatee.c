/* The mutator makes loadsnstores call countStore at every instruction that
   writes memory; the check compares the records with the expected ones. */
#include "test_mem_util.h"

int test_mem_2_passed = 0;

void check2(void);

void check2(void)
{
    if (storeCnt == storeExp) {
        logerror("Passed test_mem_2 (store instrumentation)\n");
        test_mem_2_passed = 1;
    } else {
        logerror("**Failed** test_mem_2 (store instrumentation)\n");
        logerror("    store counter seems wrong (exp %u, act %u)\n", storeExp, storeCnt);
    }
}

int test_mem_2_mutatee(void)
{
    test_mem_run(check2);
    if (test_mem_2_passed) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
