/* Thread helper unit of the lock and spin thread tests: detached threads
   and plain mutexes. */
#ifndef TEST_THREAD_H
#define TEST_THREAD_H

#include <pthread.h>

typedef pthread_t Thread_t;
typedef pthread_mutex_t Lock_t;
typedef void *(*ThreadMain_t)(void *);

extern pthread_attr_t attr;

void sleep_ms(int ms);
Thread_t *createThreads(unsigned num, ThreadMain_t tmain, Thread_t *tbuf);
int createLock(Lock_t *lock);
int destroyLock(Lock_t *lock);
int lockLock(Lock_t *lock);
int unlockLock(Lock_t *lock);

#endif
