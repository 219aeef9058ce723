/* The mutator makes loadsnstores call countAccess at every memory access;
   the check compares the records with the expected ones. */
#include "test_mem_util.h"

int passed = 0;

static void check(void);

static void check(void)
{
    if (accessCnt == accessExp) {
        logerror("Passed test_mem_4 (access instrumentation)\n");
        passed = 1;
    } else {
        logerror("**Failed** test_mem_4 (access instrumentation)\n");
        logerror("    access counter seems wrong.\n");
    }
    if (debugPrint)
        printf("accessCnt = %d    accessExp = %d\n", accessCnt, accessExp);
}

int test_mem_4_mutatee(void)
{
    test_mem_run(check);
    if (passed) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
