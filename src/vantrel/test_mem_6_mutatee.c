/* The mutator makes loadsnstores call listByteCnt with the byte count of
   every access; the check compares the records with the expected ones. */
#include "test_mem_util.h"

int passed = 0;

static void check(void);

static void check(void)
{
    if (!doomBC && validateBC(bcExp, bcList, accessExp)) {
        logerror("Passed test_mem_6 (instrumentation w/ [unconditional] byte count snippet)\n");
        passed = 1;
    } else {
        logerror("**Failed** test_mem_6 (instrumentation w/ [unconditional] byte count snippet)\n");
        logerror("    count sequences are different\n");
    }
}

int test_mem_6_mutatee(void)
{
    test_mem_run(check);
    if (passed) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
