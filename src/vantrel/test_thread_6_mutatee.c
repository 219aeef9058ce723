/* Four workers run until the mutator, attached once all of them exist,
   sets proc_current_state.  The verdict is the mutator's. */
#include <unistd.h>

#include "thread_startup.h"

#define UNIT_SRC "../src/../src/vantrel/test_thread_6_mutatee"
#define NUM_THREADS 4

volatile int done = 0;
volatile int proc_current_state = 0;
volatile int threads_running[NUM_THREADS];

void *init_func(void *arg)
{
    threads_running[(long)arg] = 1;
    while (!done)
        ;
    return arg;
}

int test_thread_6_mutatee(void)
{
    unsigned i;
    thread_t threads[NUM_THREADS];
    int startedall;

    initThreads();
    for (i = 0; i < NUM_THREADS; i++) {
        threads[i] = spawnNewThread(init_func, (void *)(long)i);
        if (threads[i] == 0) {
            logerror("[%s:%d]: could not create thread %u\n", UNIT_SRC, __LINE__, i);
            return -1;
        }
    }

    WAIT_UNTIL_RUNNING(threads_running, 0, NUM_THREADS, i, startedall);
    handleAttach();

    logstatus("[%s:%d]: stage 1 - all threads created\n", UNIT_SRC, __LINE__);
    while (!proc_current_state)
        ;
    logstatus("[%s:%d]: stage 2 - allowing threads to exit\n", UNIT_SRC, __LINE__);
    done = 1;
    for (i = 0; i < NUM_THREADS; i++)
        joinThread(threads[i]);
    logstatus("[%s:%d]: stage 3 - all threads joined\n", UNIT_SRC, __LINE__);
    return 0;
}
