/* The mutator makes loadsnstores call listEffAddrCC with the effective
   address of every access that takes place; the check compares the records
   with the expected ones. */
#include "test_mem_util.h"

int passed = 0;

static void check(void);

static void check(void)
{
    if (!doomEAcc && validateEA(eaExpCC, eaListCC, accessExpCC)) {
        logerror("Passed test_mem_7 (conditional effective address snippet)\n");
        passed = 1;
    } else {
        logerror("**Failed** test_mem_7 (conditional effective address snippet)\n");
        logerror("    address sequences are different\n");
    }
}

int test_mem_7_mutatee(void)
{
    test_mem_run(check);
    if (passed) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
