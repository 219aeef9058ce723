/* The mutator makes loadsnstores call listEffAddr with the effective address
   of every access; the check compares the records with the expected ones. */
#include "test_mem_util.h"

int passed = 0;

static void check(void);

static void check(void)
{
    if (!doomEA && validateEA(eaExp, eaList, accessExp)) {
        logerror("Passed test_mem_5 ([unconditional] effective address snippet)\n");
        passed = 1;
    } else {
        logerror("**Failed** test_mem_5 ([unconditional] effective address snippet)\n");
        logerror("    address sequences are different\n");
    }
    if (debugPrint)
        printf("accessCnt = %d    accessExp = %d\n", accessCnt, accessExp);
}

int test_mem_5_mutatee(void)
{
    test_mem_run(check);
    if (passed) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
