/* Thread helper unit: detached threads, plain mutexes and a millisecond
   sleep, for the lock and spin thread tests. */
#include <assert.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "mutatee_util.h"
#include "test_thread.h"

#define HELPER_SRC "../src/vantrel/test_thread"

pthread_attr_t attr;

void sleep_ms(int ms)
{
    struct timespec req, rem;

    assert(ms < 1000);
    req.tv_sec = 0;
    req.tv_nsec = ms * 1000000L;
    while (nanosleep(&req, &rem) != 0) {
        if (errno != EINTR) {
            sleep(1);
            return;
        }
        if (debugPrint)
            printf("%s[%d]:  sleep interrupted\n", HELPER_SRC, __LINE__);
        req = rem;
    }
}

/* pthread calls return their error number and leave errno alone. */
static void report(const char *call, int rc)
{
    errno = rc;
    perror(call);
}

Thread_t *createThreads(unsigned num, ThreadMain_t tmain, Thread_t *tbuf)
{
    Thread_t *threads = tbuf;
    unsigned i;
    int rc;

    if (threads == NULL)
        threads = (Thread_t *)malloc(num * sizeof(Thread_t));
    if (threads == NULL) {
        logerror("%s[%d]:  could not alloc space for %d thread handles\n",
                 HELPER_SRC, __LINE__, (int)num);
        return NULL;
    }

    rc = pthread_attr_init(&attr);
    if (rc != 0) {
        report("pthread_attr_init", rc);
        goto failed;
    }
    rc = pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    if (rc != 0) {
        report("pthread_attr_setdetachstate", rc);
        goto failed;
    }
    rc = pthread_attr_setscope(&attr, PTHREAD_SCOPE_SYSTEM);
    if (rc != 0) {
        report("pthread_attr_setscope", rc);
        goto failed;
    }

    for (i = 0; i < num; i++) {
        rc = pthread_create(&threads[i], &attr, tmain, NULL);
        if (rc != 0) {
            logerror("%s[%d]:pthread_create - %s\n", HELPER_SRC, __LINE__, strerror(rc));
            goto failed;
        }
        if (debugPrint)
            printf("%s[%d]:  PTHREAD_CREATE: %lu\n", HELPER_SRC, __LINE__,
                   (unsigned long)threads[i]);
    }
    return threads;

failed:
    if (tbuf == NULL)
        free(threads);
    return NULL;
}

/* One lock step: the debug line, the call, its error text on failure. */
static int lock_step(const char *doing, const char *call, int (*op)(Lock_t *), Lock_t *lock)
{
    int rc;

    if (debugPrint)
        printf("%s[%d]:  %s lock on thread %lu\n", HELPER_SRC, __LINE__, doing,
               (unsigned long)pthread_self());
    rc = op(lock);
    if (rc != 0) {
        report(call, rc);
        return 0;
    }
    return 1;
}

static int init_default(Lock_t *lock)
{
    return pthread_mutex_init(lock, NULL);
}

int createLock(Lock_t *lock)
{
    return lock_step("creating", "pthread_mutex_init", init_default, lock);
}

int destroyLock(Lock_t *lock)
{
    return lock_step("destroying", "pthread_mutex_destroy", pthread_mutex_destroy, lock);
}

int lockLock(Lock_t *lock)
{
    return lock_step("locking", "pthread_mutex_lock", pthread_mutex_lock, lock);
}

int unlockLock(Lock_t *lock)
{
    return lock_step("unlocking", "pthread_mutex_unlock", pthread_mutex_unlock, lock);
}
