/* Threads that the mutator stops and continues one by one: every thread
   runs, then each worker waits on a lock of its own until the mutator has
   stopped them all. */
#include <stdlib.h>
#include <string.h>

#include "quenby_mutatee_tools.h"

typedef struct {
    testbarrier_t barrier;
    testlock_t *myLocks;
} local_data;

static void freeLocalData(local_data *d)
{
    free(d->myLocks);
    free(d);
}

static int threadFunc(int myid, void *data)
{
    local_data *d = (local_data *)data;

    waitTestBarrier(&d->barrier);
    testLock(&d->myLocks[myid]);
    testUnlock(&d->myLocks[myid]);
    return 0;
}

int kr_thread_cont_mutatee(void)
{
    local_data *d = NULL;
    handshake shake;
    allow_exit exit_msg;
    int failed = 0;
    int count = 0;
    int i;

    /* The worker count, read as the start-up reads it. */
    num_threads = 0;
    for (i = 0; i < gargc; i++) {
        if (strcmp(gargv[i], "-mt") == 0) {
            if (i + 1 < gargc)
                num_threads = atoi(gargv[i + 1]);
            break;
        }
    }
    if (num_threads > 0) {
        count = num_threads;
        d = (local_data *)malloc(sizeof(local_data));
        if (d != NULL)
            d->myLocks = (testlock_t *)malloc(sizeof(testlock_t) * (size_t)count);
        if (d == NULL || d->myLocks == NULL) {
            output->log(STDERR, "Failed to allocate thread data\n");
            free(d);
            return -1;
        }
        initBarrier(&d->barrier, (unsigned int)count + 1);
        for (i = 0; i < count; i++) {
            initLock(&d->myLocks[i]);
            testLock(&d->myLocks[i]);
        }
    }

    if (initGavrillTest(threadFunc, d) != 0) {
        output->log(STDERR, "Initialization failed\n");
        if (d != NULL)
            freeLocalData(d);
        return -1;
    }

    if (d != NULL) {
        logstatus("initial thread: waiting on barrier\n");
        waitTestBarrier(&d->barrier);

        shake.code = CODE_HANDSHAKE;
        send_message((unsigned char *)&shake, sizeof(shake));
        shake.code = 0;
        recv_message((unsigned char *)&shake, sizeof(shake));
        if (shake.code != CODE_HANDSHAKE) {
            output->log(STDERR, "Received event that wasn't handshake\n");
            failed = 1;
        }
        logstatus("initial thread: received stop handshake, releasing threads\n");
        for (i = 0; i < count; i++)
            testUnlock(&d->myLocks[i]);
        shake.code = CODE_HANDSHAKE;
        send_message((unsigned char *)&shake, sizeof(shake));
        logstatus("initial thread: all threads can be continued\n");
    }

    exit_msg.code = 0;
    recv_message((unsigned char *)&exit_msg, sizeof(exit_msg));
    if (exit_msg.code != CODE_ALLOW_EXIT) {
        output->log(STDERR, "Recieved event that wasn't allow_exit\n");
        failed = 1;
    }

    if (finiGavrillTest(0) != 0) {
        output->log(STDERR, "Finalization failed\n");
        if (d != NULL)
            freeLocalData(d);
        return -1;
    }
    if (d != NULL)
        freeLocalData(d);
    if (failed)
        return -1;
    test_passes(testname);
    return 0;
}
