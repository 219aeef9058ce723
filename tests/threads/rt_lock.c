/* The instrumentation run-time library's lock excludes: threads that bump
   a shared counter with a plain read and write under it lose no update,
   and each finds itself the recorded holder while inside. */
#include <pthread.h>
#include <sched.h>
#include <stdio.h>

#include "vantrelRTExport.h"

#define THREADS 8
#define ROUNDS 20000

static vantrel_lock_t lock = VANTREL_INITIAL_LOCK;
static volatile long counter;
static volatile int intruders;

static void *bump(void *arg)
{
    int i;
    long seen;

    (void)arg;
    for (i = 0; i < ROUNDS; i++) {
        if (vantrel_lock(&lock) != 1)
            intruders++;
        if (lock.tid != VANTREL_pthread_self())
            intruders++;
        seen = counter;
        if (i % 64 == 0)
            sched_yield();      /* let the others try while we hold it */
        counter = seen + 1;
        vantrel_unlock(&lock);
    }
    return NULL;
}

int main(void)
{
    pthread_t threads[THREADS];
    int i, failed = 0;

    for (i = 0; i < THREADS; i++)
        pthread_create(&threads[i], NULL, bump, NULL);
    for (i = 0; i < THREADS; i++)
        pthread_join(threads[i], NULL);
    if (counter != (long)THREADS * ROUNDS) {
        printf("FAILED: counter %ld, want %ld\n", counter, (long)THREADS * ROUNDS);
        failed = 1;
    }
    if (intruders) {
        printf("FAILED: %d entries found another holder recorded\n", intruders);
        failed = 1;
    }
    if (lock.mutex != 0 || lock.tid != VANTREL_NO_HOLDER) {
        printf("FAILED: released lock reads %d, %p\n", lock.mutex, lock.tid);
        failed = 1;
    }
    lock.mutex = 1;
    lock.tid = (vantid_t)&lock;
    vantrel_init_lock(&lock);
    if (lock.mutex != 0 || lock.tid != VANTREL_NO_HOLDER) {
        printf("FAILED: initialised lock reads %d, %p\n", lock.mutex, lock.tid);
        failed = 1;
    }
    return failed;
}
