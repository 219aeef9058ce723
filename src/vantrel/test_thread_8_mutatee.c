/* Four workers spin until the mutator's synchronous one-time code, run on
   each of them in turn, releases it; the asynchronous one-time code only
   reports on which thread it ran.  Each check is given the identifier of
   the thread it is meant for. */
#include <assert.h>
#include <unistd.h>

#include "thread_startup.h"

#define UNIT_SRC "../src/../src/vantrel/test_thread_8_mutatee"
#define NUM_THREADS 5
#define MAX_TIMEOUTS 5

thread_t thrds[NUM_THREADS];
int thr_ids[NUM_THREADS] = { 0, 1, 2, 3, 4 };
volatile int ok_to_exit[NUM_THREADS];
volatile int threads_running[NUM_THREADS];
volatile int sync_failure = 0;
volatile int async_failure = 0;
volatile int timeout_failure = 0;
volatile unsigned int thr_exits;

/* Index of the calling thread in thrds, -1 when it is not there. */
static int my_index(void)
{
    int i;

    for (i = 0; i < NUM_THREADS; i++)
        if (threads_equal(thrds[i], threadSelf()))
            return i;
    return -1;
}

/* The line of a check run on a thread it was not meant for. */
static void wrong_thread(const char *code, const char *argname, int idx, thread_t meant)
{
    if (thread_int(meant))
        logerror("%s[%d]: ERROR: Thread %d [tid %lu] - mistakenly ran %s for thread with "
                 "tid %lu\n", UNIT_SRC, __LINE__, idx, thread_int(threadSelf()), code,
                 thread_int(meant));
    else
        logerror("%s[%d]: ERROR: Thread %d [tid %lu] - %s is 0\n", UNIT_SRC, __LINE__, idx,
                 thread_int(threadSelf()), argname);
}

void check_sync(thread_t sync_test)
{
    int idx = my_index();

    if (threads_equal(sync_test, threadSelf())) {
        logstatus("Thread %d [tid %lu] - oneTimeCode completed successfully\n", idx,
                  thread_int(threadSelf()));
        if (idx != -1)
            ok_to_exit[idx] = 1;
        return;
    }
    wrong_thread("oneTimeCode", "sync_test", idx, sync_test);
    if (idx != -1)
        ok_to_exit[idx] = 1;
    sync_failure++;
}

void check_async(thread_t async_test)
{
    int idx = my_index();

    if (threads_equal(async_test, threadSelf())) {
        logstatus("Thread %d [tid %lu] - oneTimeCodeAsync completed successfully\n", idx,
                  thread_int(threadSelf()));
        return;
    }
    wrong_thread("oneTimeCodeAsync", "async_test", idx, async_test);
    async_failure++;
}

void thr_loop(int id, thread_t tid)
{
    unsigned int counter = 0;
    int timeouts = 0;

    while (!ok_to_exit[id] && timeouts < MAX_TIMEOUTS) {
        counter++;
        if (counter == 0xffffffffU) {
            counter = 0;
            timeouts++;
        }
    }
    if (timeouts == MAX_TIMEOUTS) {
        logerror("%s[%d]: ERROR: Thread %d [tid %lu] - timed-out in thr_loop\n", UNIT_SRC,
                 __LINE__, id, thread_int(tid));
        timeout_failure++;
    }
}

void thr_func(void *arg)
{
    unsigned int busy;

    thr_loop(*(int *)arg, threadSelf());
    for (busy = 0; busy < 0x19999999U; busy++)
        ;
    thr_exits++;
}

void *init_func(void *arg)
{
    assert(arg != NULL);
    threads_running[*(int *)arg] = 1;
    thr_func(arg);
    return NULL;
}

int test_thread_8_mutatee(void)
{
    int i, startedall;

    thr_exits = 0;
    for (i = 1; i < NUM_THREADS; i++) {
        thrds[i] = spawnNewThread(init_func, &thr_ids[i]);
        if (thrds[i] == 0) {
            logerror("%s[%d]: ERROR: could not create thread %d\n", UNIT_SRC, __LINE__, i);
            return -1;
        }
    }
    thrds[0] = threadSelf();

    WAIT_UNTIL_RUNNING(threads_running, 1, NUM_THREADS, i, startedall);
    handleAttach();
    stop_process_();

    for (i = 1; i < NUM_THREADS; i++)
        joinThread(thrds[i]);

    if (sync_failure)
        logerror("%s[%d]: ERROR: oneTimeCode failed for %d threads\n", UNIT_SRC, __LINE__,
                 sync_failure);
    if (async_failure)
        logerror("%s[%d]: ERROR: oneTimeCodeAsync failed for %d threads\n", UNIT_SRC, __LINE__,
                 async_failure);
    if (sync_failure)
        return -1;
    if (async_failure)
        return -2;
    if (timeout_failure)
        return -3;
    test_passes(testname);
    return 0;
}
