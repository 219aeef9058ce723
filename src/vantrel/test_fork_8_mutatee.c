/* Forks; each process calls test_fork_8_func1 once and returns without
   reporting a pass: the verdict is the mutator's. */

#include "fork_exec.h"

int test_fork_8_global1 = 789;
static int dummyVal = 0;

void test_fork_8_func1(void);

void test_fork_8_func1(void)
{
    dummyVal += 10;
}

int test_fork_8_mutatee(void)
{
    FORK_AND_CALL(test_fork_8_func1);
    return 0;
}
