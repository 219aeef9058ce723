/* A function that the mutator runs by inferior call in the process's
   threads while they wait; val counts the runs. */
#include "quenby_mutatee_tools.h"

volatile uint32_t val;

static testlock_t val_lock;
static int busywait;
static int done;
static int myerror;
static testlock_t init_lock;

int irpc_calltarg(void)
{
    testLock(&val_lock);
    val++;
    testUnlock(&val_lock);
    return 4;
}

static int threadFunc(int myid, void *data)
{
    (void)myid;
    (void)data;
    testLock(&init_lock);
    testUnlock(&init_lock);
    return 0;
}

int kr_irpc_mutatee(void)
{

    myerror = 0;
    initLock(&init_lock);
    testLock(&init_lock);
    initLock(&val_lock);
    if (initGavrillTest(threadFunc, NULL) != 0) {
        output->log(STDERR, "Initialization failed\n");
        return -1;
    }

    if (send_address(getFunctionPtr((unsigned long *)irpc_calltarg)) == -1 ||
        send_address(getTOCValue((unsigned long *)irpc_calltarg)) == -1) {
        output->log(STDERR, "Failed to send func addr message\n");
        testUnlock(&init_lock);
        return -1;
    }
    if (send_address((uint64_t)(unsigned long)&val) == -1) {
        output->log(STDERR, "Failed to send val addr message\n");
        testUnlock(&init_lock);
        return -1;
    }
    if (send_address((uint64_t)(unsigned long)&busywait) == -1) {
        output->log(STDERR, "Failed to send busywait addr message\n");
        testUnlock(&init_lock);
        return -1;
    }

    if (recv_sync("Failed to recv sync message\n",
                  "Recieved unexpected sync message\n") != 0) {
        testUnlock(&init_lock);
        return -1;
    }

    done = 1;
    testUnlock(&init_lock);
    if (finiGavrillTest(0) != 0) {
        output->log(STDERR, "Finalization failed\n");
        return -1;
    }
    if (myerror)
        return -1;
    test_passes(testname);
    return 0;
}
