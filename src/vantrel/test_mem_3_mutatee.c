/* The mutator makes loadsnstores call countPrefetch at every prefetch;
   the check compares the records with the expected ones. */
#include "test_mem_util.h"

int passed = 0;

static void check(void);

static void check(void)
{
    if (prefeCnt == prefeExp) {
        logerror("Passed test_mem_3 (prefetch instrumentation)\n");
        passed = 1;
    } else {
        logerror("**Failed** test_mem_3 (prefetch instrumentation)\n");
        logerror("    prefetch counter seems wrong.\n");
    }
}

int test_mem_3_mutatee(void)
{
    test_mem_run(check);
    if (passed) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
