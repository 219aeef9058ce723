/* Eight threads (seven workers and the main thread) each run
   test_thread_7_level0 four times; the mutator inserts a call of
   test_thread_7_level1 into code that all of them run.  Inside it every
   thread meets the others at two barriers, so the instrumentation's
   per-thread guard must let each thread's call through once and only
   once.  32 calls arrive when all is well. */
#include <stdlib.h>
#include <unistd.h>

#include "thread_startup.h"

#define UNIT_SRC "../src/../src/vantrel/test_thread_7_mutatee"
#define NUM_THREADS 8
#define EXPECTED_CALLS 32
#define BARRIER_PASSES 10

typedef struct {
    thread_t tid;
    int is_in_instr;
    int thread_setup;
} thrds_t;

thrds_t thrds[NUM_THREADS];
volatile int threads_running[NUM_THREADS];
testlock_t barrier_mutex;
testlock_t count_mutex;
volatile int times_level1_called;
volatile int dont_optimize = 0;
volatile unsigned int ok_to_go = 0;

/* Set once a barrier gave up waiting: the test has failed, and every
   barrier lets its callers through from then on so the threads finish. */
static volatile int barrier_failed = 0;

void test_thread_7_level0(int count)
{
    if (count)
        test_thread_7_level0(count - 1);
    dont_optimize++;
}

int test_thread_7_level3(volatile int count)
{
    static volatile int prevent_optimization;

    if (!count)
        return 0;
    test_thread_7_level3(count - 1);
    prevent_optimization++;
    return prevent_optimization + count;
}

void test_thread_7_level2(void)
{
    test_thread_7_level3(100);
}

void my_barrier(volatile int *br)
{
    int passes = 0;

    testLock(&barrier_mutex);
    (*br)++;
    if (*br == NUM_THREADS)
        *br = 0;
    testUnlock(&barrier_mutex);

    while (*br && !barrier_failed) {
        passes++;
        if (passes == BARRIER_PASSES + 1) {
            testLock(&barrier_mutex);
            if (!barrier_failed)
                logerror("[%s:%u] - Not all threads reported.  Perhaps tramp guards are "
                         "incorrectly preventing some threads from running\n",
                         UNIT_SRC, (unsigned)__LINE__);
            barrier_failed = 1;
            testUnlock(&barrier_mutex);
            break;
        }
        sleep(1);
    }
}

void test_thread_7_level1(void)
{
    static int bar, bar2;
    thread_t me = threadSelf();
    int i;

    for (i = 0; i < NUM_THREADS; i++) {
        if (debugPrint)
            printf("Comparing %lu to %lu\n", thread_int(thrds[i].tid), thread_int(me));
        if (threads_equal(thrds[i].tid, me))
            break;
    }
    if (i == NUM_THREADS) {
        logerror("[%s:%d] - Error, couldn't find thread id %lu\n", UNIT_SRC, __LINE__,
                 thread_int(me));
        exit(1);
    }
    if (thrds[i].is_in_instr) {
        logerror("[%s:%d] - Error, thread %lu reentered instrumentation\n", UNIT_SRC, __LINE__,
                 thread_int(me));
        exit(1);
    }
    thrds[i].is_in_instr = 1;

    testLock(&count_mutex);
    times_level1_called++;
    testUnlock(&count_mutex);

    my_barrier(&bar);
    test_thread_7_level2();
    my_barrier(&bar2);

    thrds[i].is_in_instr = 0;
}

void *init_func(void *arg)
{
    threads_running[(long)arg] = 1;
    while (!ok_to_go)
        sleep(1);
    test_thread_7_level0(3);
    return NULL;
}

int test_thread_7_mutatee(void)
{
    unsigned i;
    int startedall;

    initLock(&barrier_mutex);
    initLock(&count_mutex);

    for (i = 1; i < NUM_THREADS; i++) {
        thrds[i].is_in_instr = 0;
        thrds[i].tid = spawnNewThread(init_func, (void *)(long)i);
        if (thrds[i].tid == 0) {
            logerror("[%s:%d] - could not create thread %u\n", UNIT_SRC, __LINE__, i);
            return -1;
        }
    }
    thrds[0].is_in_instr = 0;
    thrds[0].tid = threadSelf();

    WAIT_UNTIL_RUNNING(threads_running, 1, NUM_THREADS, i, startedall);
    handleAttach();

    ok_to_go = 1;
    init_func(0);

    for (i = 1; i < NUM_THREADS; i++)
        joinThread(thrds[i].tid);

    if (times_level1_called == EXPECTED_CALLS && !barrier_failed) {
        test_passes(testname);
        return 0;
    }
    if (times_level1_called != EXPECTED_CALLS)
        logerror("[%s:%u] - level1 called %u times.  Expected %u\n", UNIT_SRC, (unsigned)__LINE__,
                 (unsigned)times_level1_called, (unsigned)EXPECTED_CALLS);
    return -1;
}
