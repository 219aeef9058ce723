/* Forks; each process calls test_fork_5_func1 once and passes only when
   the mutator has set that process's test_fork_5_passed. */

#include "fork_exec.h"

int test_fork_5_global1 = 123;
int test_fork_5_passed = 0;
int dummyVal = 0;

void test_fork_5_func1(void);

void test_fork_5_func1(void)
{
    dummyVal += 10;
}

int test_fork_5_mutatee(void)
{
    FORK_AND_CALL(test_fork_5_func1);
    if (test_fork_5_passed) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
