/* Thread, lock and barrier helpers over POSIX threads. */
#include <sched.h>

#include "mutatee_util.h"

thread_t spawnNewThread(void *(*start)(void *), void *param)
{
    static int initialized = 0;
    static pthread_attr_t attr;
    thread_t thread;

    /* The attributes are set up by the first call and reused by later ones. */
    if (!initialized) {
        initialized = 1;
        pthread_attr_init(&attr);
        pthread_attr_setscope(&attr, PTHREAD_SCOPE_SYSTEM);
    }
    /* On failure thread holds no usable value, so 0 is returned in its place. */
    if (pthread_create(&thread, &attr, start, param) != 0)
        return 0;
    return thread;
}

void *joinThread(thread_t thread)
{
    void *result = NULL;

    /* 0 is "no thread": joining it would fault. */
    if (thread == 0)
        return NULL;
    /* If the join fails, result keeps its initial null. */
    pthread_join(thread, &result);
    return result;
}

void initThreads(void)
{
}

void initLock(testlock_t *lock)
{
    pthread_mutex_init(lock, NULL);
}

void testLock(testlock_t *lock)
{
    pthread_mutex_lock(lock);
}

void testUnlock(testlock_t *lock)
{
    pthread_mutex_unlock(lock);
}

void initBarrier(testbarrier_t *barrier, unsigned int count)
{
    pthread_barrier_init(barrier, NULL, count);
}

void waitTestBarrier(testbarrier_t *barrier)
{
    /* Blocks until the count given to initBarrier is reached, after which the barrier is ready for
       another round. */
    pthread_barrier_wait(barrier);
}

thread_t threadSelf(void)
{
    return pthread_self();
}

int threads_equal(thread_t a, thread_t b)
{
    /* Plain comparison relies on pthread_t being a scalar type, as the use of 0 above does. */
    return a == b;
}

unsigned long thread_int(thread_t thread)
{
    return (unsigned long)thread;
}

void schedYield(void)
{
    sched_yield();
}
