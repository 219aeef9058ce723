/* The lock services of the instrumentation run-time library. */
#include <pthread.h>
#include <sched.h>

#include "vantrelRTExport.h"

void vantrel_init_lock(vantrel_lock_t *lock)
{
    lock->tid = VANTREL_NO_HOLDER;
    __sync_lock_release(&lock->mutex);
}

int vantrel_lock(vantrel_lock_t *lock)
{
    /* The exchange is a full barrier: what the previous holder wrote is
       seen once the lock is ours. */
    while (__sync_lock_test_and_set(&lock->mutex, 1) != 0) {
        while (lock->mutex != 0)
            sched_yield();
    }
    lock->tid = VANTREL_pthread_self();
    return 1;
}

void vantrel_unlock(vantrel_lock_t *lock)
{
    lock->tid = VANTREL_NO_HOLDER;
    __sync_lock_release(&lock->mutex);
}

vantid_t VANTREL_pthread_self(void)
{
    return (vantid_t)pthread_self();
}
