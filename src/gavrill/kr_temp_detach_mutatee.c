/* The mutator detaches for about a second, during which every thread
   sleeps while the interval timer's ticks are counted; the count is then
   stored where the mutator reads it. */
#include "quenby_mutatee_tools.h"

static testlock_t init_lock;

static void waitForEventSource(void)
{
    int i;

    for (i = 0; i < 10; i++)
        precisionSleep(100);
}

static int threadFunc(int myid, void *data)
{
    (void)myid;
    (void)data;
    testLock(&init_lock);
    testUnlock(&init_lock);
    waitForEventSource();
    return 0;
}

int kr_temp_detach_mutatee(void)
{
    uint64_t eventCount = 0;
    event_source *source;
    syncloc sync_msg;

    initLock(&init_lock);
    testLock(&init_lock);
    if (initGavrillTest(threadFunc, NULL) != 0) {
        output->log(STDERR, "Initialization failed\n");
        return -1;
    }

    sync_msg.code = 0;
    if (recv_message((unsigned char *)&sync_msg, sizeof(sync_msg)) != 0) {
        output->log(STDERR, "Failed to recieve sync message\n");
        return -1;
    }
    if (sync_msg.code != CODE_SYNCLOC) {
        output->log(STDERR, "Incorrect sync code\n");
        return -1;
    }

    if (send_address((uint64_t)(unsigned long)&eventCount) != 0) {
        output->log(STDERR, "Failed to send addr message\n");
        return -1;
    }

    source = startEventSource();
    if (source == NULL) {
        output->log(STDERR, "Failed to start event source\n");
        return -1;
    }

    testUnlock(&init_lock);
    waitForEventSource();

    if (finiGavrillTest(0) != 0) {
        output->log(STDERR, "Finalization failed\n");
        return -1;
    }

    eventCount = getEventCounter();
    if (stopEventSource(source) == 0) {
        output->log(STDERR, "Failed to stop event source\n");
        return -1;
    }

    if (send_message((unsigned char *)&sync_msg, sizeof(sync_msg)) != 0) {
        output->log(STDERR, "Failed to send sync message\n");
        return -1;
    }
    /* Into the record sent back: a mutator that closes its end here leaves
       the sync code in place. */
    if (recv_message((unsigned char *)&sync_msg, sizeof(sync_msg)) != 0) {
        output->log(STDERR, "Failed to recv sync message\n");
        return -1;
    }
    if (sync_msg.code != CODE_SYNCLOC) {
        output->log(STDERR, "Event count: %llu\n", (unsigned long long)eventCount);
        output->log(STDERR, "Incorrect sync code\n");
        return -1;
    }
    test_passes(testname);
    return 0;
}
