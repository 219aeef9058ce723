/* Ten cycles in which every thread spins until the mutator, having been
   told by a sync record, has inspected the process and written spin_here. */
#include <time.h>

#include "sync_cycle.h"

static volatile uint32_t spin_here;

static void microsleep(void)
{
    struct timespec ts;

    ts.tv_sec = 0;
    ts.tv_nsec = 10000000;
    nanosleep(&ts, NULL);
}

static int threadFunc(int myid, void *data)
{
    int cycle, sleeps;

    (void)data;
    testLock(&init_lock);
    testUnlock(&init_lock);
    for (cycle = 0; cycle < 10; cycle++) {
        spin_here = 0;
        waitTestBarrier(&barrier);
        trigger_sync(myid);
        if (error)
            return 0;
        for (sleeps = 0; !spin_here; sleeps++) {
            if (sleeps == 6001) {
                output->log(STDERR, "Timeout waiting for stackwalk\n");
                error = 1;
                return -1;
            }
            microsleep();
        }
        waitTestBarrier(&barrier);
    }
    return 0;
}

int kr_stat_mutatee(void)
{
    error = 0;
    initLock(&init_lock);
    testLock(&init_lock);
    if (initGavrillTest(threadFunc, NULL) != 0) {
        output->log(STDERR, "Initialization failed\n");
        return -1;
    }

    send_addrs((void *)&spin_here);
    /* The workers are still held by init_lock: none is at the barrier yet. */
    initBarrier(&barrier, (unsigned int)num_threads + 1);

    testUnlock(&init_lock);
    threadFunc(-1, NULL);

    if (finiGavrillTest(0) != 0) {
        output->log(STDERR, "Finalization failed\n");
        return -1;
    }
    if (error)
        return -1;
    test_passes(testname);
    return 0;
}
