/* Ten threads pass through a mutex released at once, each summing a short
   range under it; the main thread then spins until the mutator clears
   mutateeIdle.  The verdict is the mutator's. */
#include "test_thread.h"

#define UNIT_SRC "../src/../src/vantrel/test_thread_3_mutatee"
#define NUM_THREADS 10

Thread_t test4_threads[NUM_THREADS];
Lock_t test4lock;
int mutateeIdle = 0;

void *thread_main4(void *arg)
{
    long i, sum = 0;

    (void)arg;
    lockLock(&test4lock);
    for (i = 0; i < 15; i++)
        sum += i;
    unlockLock(&test4lock);
    if (debugPrint)
        printf("%s[%d]:  %p exiting...\n", UNIT_SRC, __LINE__, (void *)pthread_self());
    return (void *)sum;
}

void func4_1(void)
{
    if (debugPrint)
        printf("%s[%d]:  welcome to func4_1\n", UNIT_SRC, __LINE__);
    createLock(&test4lock);
    lockLock(&test4lock);
    if (createThreads(NUM_THREADS, thread_main4, test4_threads) == NULL) {
        logerror("%s[%d]:  createThreads failed\n", UNIT_SRC, __LINE__);
        unlockLock(&test4lock);
        return;
    }
    unlockLock(&test4lock);

    mutateeIdle = 1;
    /* Written by the mutator from outside: every pass reads memory. */
    while (*(volatile int *)&mutateeIdle)
        ;
}

int test_thread_3_mutatee(void)
{
    func4_1();
    return 0;
}
