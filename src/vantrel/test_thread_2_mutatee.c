/* Ten threads wait on a mutex held for about a second, each then sums a
   range under it; the main thread spins until the mutator clears
   mutateeIdle.  The verdict is the mutator's. */
#include "test_thread.h"

#define UNIT_SRC "../src/../src/vantrel/test_thread_2_mutatee"
#define NUM_THREADS 10

Thread_t test3_threads[NUM_THREADS];
Lock_t test3lock;
int mutateeIdle = 0;

void *thread_main3(void *arg)
{
    long i, sum = 0;

    (void)arg;
    lockLock(&test3lock);
    for (i = 0; i < 65535; i++)
        sum += i;
    unlockLock(&test3lock);
    if (debugPrint)
        printf("%s[%d]:  %lu exiting...\n", UNIT_SRC, __LINE__, (unsigned long)pthread_self());
    return (void *)sum;
}

void func3_1(void)
{
    createLock(&test3lock);
    mutateeIdle = 1;
    lockLock(&test3lock);
    if (createThreads(NUM_THREADS, thread_main3, test3_threads) == NULL) {
        logerror("%s[%d]:  createThreads failed\n", UNIT_SRC, __LINE__);
        unlockLock(&test3lock);
        return;
    }
    sleep_ms(999);
    unlockLock(&test3lock);

    if (debugPrint)
        printf("%s[%d]:  func3_1\n", UNIT_SRC, __LINE__);
    /* Written by the mutator from outside: every pass reads memory. */
    while (*(volatile int *)&mutateeIdle)
        ;
    if (debugPrint)
        printf("%s[%d]:  leaving func3_1\n", UNIT_SRC, __LINE__);
}

int test_thread_2_mutatee(void)
{
    func3_1();
    fprintf(stderr, "Done with func3_1\n");
    return 0;
}
