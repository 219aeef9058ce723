/* A process that the mutator terminates: after its one sync record the
   initial thread spins and the workers block for good.  kr_terminate_stopped
   is this source under its own wrapper. */
#include "quenby_mutatee_tools.h"

static testlock_t init_lock;

/* Read on every turn of the spin, so the loop stays a busy loop. */
static volatile int keep_spinning = 1;

static int threadFunc(int myid, void *data)
{
    (void)myid;
    (void)data;
    testLock(&init_lock);
    return 0;
}

MUTATEE_EXTERN_C int kr_terminate_mutatee(void);

int kr_terminate_mutatee(void)
{

    initLock(&init_lock);
    testLock(&init_lock);
    if (initGavrillTest(threadFunc, NULL) != 0) {
        output->log(STDERR, "Initialization failed\n");
        return -1;
    }

    if (send_sync() != 0) {
        output->log(STDERR, "Failed to send syncloc_msg\n");
        return -1;
    }

    test_passes(testname);
    while (keep_spinning)
        ;
    return 0;
}
