/* Single-stepping: every thread runs a chain of five small loops that the
   mutator steps through, then the initial thread reports back. */
#include "quenby_mutatee_tools.h"

typedef int (*func_t)(int);

static volatile int global = 3;
static func_t funcs[5];
static int myerror;
static testlock_t init_lock;

int func1(int counter)
{
    int i;
    for (i = 0; i < global; i++)
        counter += i;
    return counter;
}

int func2(int counter)
{
    int i;
    for (i = 3; i < global + 3; i++)
        counter += i;
    return counter;
}

int func3(int counter)
{
    int i;
    for (i = 6; i < global + 6; i++)
        counter += i;
    return counter;
}

int func4(int counter)
{
    int i;
    for (i = 9; i < global + 9; i++)
        counter += i;
    return counter;
}

int func5(int counter)
{
    int i;
    for (i = 12; i < global + 12; i++)
        counter += i;
    return counter;
}

void run_all_funcs(void)
{
    int result = func5(func4(func3(func2(func1(0)))));
    if (result != 105) {
        output->log(STDERR, "Computation failed\n");
        myerror = 1;
    }
}

static int threadFunc(int myid, void *data)
{
    (void)myid;
    (void)data;
    testLock(&init_lock);
    testUnlock(&init_lock);
    run_all_funcs();
    return 0;
}

int kr_singlestep_mutatee(void)
{
    int i;

    myerror = 0;
    initLock(&init_lock);
    testLock(&init_lock);
    if (initGavrillTest(threadFunc, NULL) != 0) {
        output->log(STDERR, "Initialization failed\n");
        return -1;
    }

    funcs[0] = func1;
    funcs[1] = func2;
    funcs[2] = func3;
    funcs[3] = func4;
    funcs[4] = func5;

    if (send_address(getFunctionPtr((unsigned long *)run_all_funcs)) != 0) {
        output->log(STDERR, "Failed to send addr message for initial breakpoint func\n");
        testUnlock(&init_lock);
        return -1;
    }
    for (i = 0; i < 5; i++) {
        if (send_address(getFunctionPtr((unsigned long *)funcs[i])) != 0) {
            output->log(STDERR, "Failed to send addr message\n");
            testUnlock(&init_lock);
            return -1;
        }
    }

    if (recv_sync("Failed to recv sync message\n",
                  "Received unexpected sync message (singlestep)\n") != 0) {
        testUnlock(&init_lock);
        return -1;
    }

    testUnlock(&init_lock);
    run_all_funcs();

    if (finiGavrillTest(0) != 0) {
        output->log(STDERR, "Finalization failed\n");
        return -1;
    }

    if (send_sync() == -1) {
        output->log(STDERR, "Failed to send sync message\n");
        return -1;
    }
    if (myerror)
        return -1;
    test_passes(testname);
    return 0;
}
