/* Ten threads each create, take, release and destroy a mutex of their own,
   with pauses between the steps; the main thread spins until the mutator
   sets test_thread_5_idle.  The verdict is the mutator's. */
#include <unistd.h>

#include "test_thread.h"

#define UNIT_SRC "../src/../src/vantrel/test_thread_5_mutatee"
#define NUM_THREADS 10

volatile int test_thread_5_idle = 0;
Thread_t test8threads[NUM_THREADS];

void *thread_main8(void *arg)
{
    Lock_t newmutex;

    (void)arg;
    if (!createLock(&newmutex)) {
        logerror("%s[%d]:  createLock failed\n", UNIT_SRC, __LINE__);
        return NULL;
    }
    sleep_ms(100);
    if (!lockLock(&newmutex)) {
        logerror("%s[%d]:  lockLock failed\n", UNIT_SRC, __LINE__);
        return NULL;
    }
    sleep_ms(100);
    if (!unlockLock(&newmutex)) {
        logerror("%s[%d]:  unlockLock failed\n", UNIT_SRC, __LINE__);
        return NULL;
    }
    sleep_ms(100);
    if (!destroyLock(&newmutex)) {
        logerror("%s[%d]:  destroyLock failed\n", UNIT_SRC, __LINE__);
        return NULL;
    }
    sleep(1);
    return NULL;
}

void func8_1(void)
{
    if (createThreads(NUM_THREADS, thread_main8, test8threads) == NULL) {
        logerror("%s[%d]:  createThreads failed\n", UNIT_SRC, __LINE__);
        return;
    }
    while (!test_thread_5_idle)
        ;
}

int test_thread_5_mutatee(void)
{
    func8_1();
    return 0;
}
