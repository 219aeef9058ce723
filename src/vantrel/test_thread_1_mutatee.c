/* The instrumentation run-time library's lock: ten threads pass through it
   one at a time, each checking that no other thread holds it meanwhile. */
#include <dlfcn.h>
#include <stdlib.h>

#include "test_thread.h"
#include "vantrelRTExport.h"

#define UNIT_SRC "../src/../src/vantrel/test_thread_1_mutatee"
#define NUM_THREADS 10

unsigned long current_locks[NUM_THREADS];
Thread_t test1threads[NUM_THREADS];
pthread_mutex_t real_lock;
int subtest1counter = 0;
int subtest1err = 0;
int done_threads = 0;

void (*VANTRELinit_thelock)(vantrel_lock_t *);
int (*VANTRELlock_thelock)(vantrel_lock_t *);
void (*VANTRELunlock_thelock)(vantrel_lock_t *);

static vantrel_lock_t test1lock = VANTREL_INITIAL_LOCK;

void register_my_lock(unsigned long id, unsigned int val)
{
    unsigned int i;

    if (debugPrint)
        printf("%s[%d]:  %sregister lock for thread %lu\n", UNIT_SRC, __LINE__,
               val ? "" : "un", id);
    for (i = 0; i < NUM_THREADS; i++) {
        if (pthread_equal(test1threads[i], (pthread_t)id)) {
            current_locks[i] = val;
            return;
        }
    }
    logerror("%s[%d]: FIXME\n", UNIT_SRC, __LINE__);
}

int is_only_one(void)
{
    int i, holders = 0;

    for (i = 0; i < NUM_THREADS; i++)
        if (current_locks[i])
            holders++;
    return holders <= 1;
}

int all_threads_done(void)
{
    return done_threads == NUM_THREADS;
}

unsigned long local_pthread_self(void)
{
    return (unsigned long)pthread_self();
}

void *thread_main1(void *arg)
{
    (void)arg;
    (*VANTRELlock_thelock)(&test1lock);
    register_my_lock((unsigned long)pthread_self(), 1);
    pthread_mutex_lock(&real_lock);
    if (!is_only_one())
        subtest1err = 1;
    pthread_mutex_unlock(&real_lock);
    register_my_lock((unsigned long)pthread_self(), 0);
    subtest1counter++;
    (*VANTRELunlock_thelock)(&test1lock);

    pthread_mutex_lock(&real_lock);
    done_threads++;
    pthread_mutex_unlock(&real_lock);
    return NULL;
}

#define ERROR_TEXT 512

/* Keeps the loader's text for the lookup that just failed: a later lookup
   clears it and may reuse its buffer, so it is copied at once. */
static void keep_loader_error(char *kept)
{
    const char *text = dlerror();
    snprintf(kept, ERROR_TEXT, "%s", text ? text : "unknown error");
}

int func1_1(void)
{
    char init_err[ERROR_TEXT], lock_err[ERROR_TEXT], unlock_err[ERROR_TEXT], open_err[ERROR_TEXT];
    vantid_t (*VANTREL_pthread_self)(void);
    const char *path;
    void *RTlib;
    int lockres;
    int bigTIMEOUT = 5000;
    int timeout;
    int created = 1;
    int i;

    for (i = 0; i < NUM_THREADS; i++)
        current_locks[i] = 0;

    RTlib = dlopen("libvantrelAPI_RT.so", RTLD_NOW);
    if (RTlib == NULL) {
        keep_loader_error(open_err);
        logerror("%s[%d]:  could not open vantrel RT lib: %s\n", UNIT_SRC, __LINE__, open_err);
        path = getenv("LD_LIBRARY_PATH");
        logerror("%s[%d]:  with LD_LIBRARY_PATH of: %s\n", UNIT_SRC, __LINE__,
                 path ? path : "<NULL>");
        return -1;
    }

    VANTRELinit_thelock = (void (*)(vantrel_lock_t *))dlsym(RTlib, "vantrel_init_lock");
    if (VANTRELinit_thelock == NULL)
        keep_loader_error(init_err);
    VANTRELlock_thelock = (int (*)(vantrel_lock_t *))dlsym(RTlib, "vantrel_lock");
    if (VANTRELlock_thelock == NULL)
        keep_loader_error(lock_err);
    VANTRELunlock_thelock = (void (*)(vantrel_lock_t *))dlsym(RTlib, "vantrel_unlock");
    if (VANTRELunlock_thelock == NULL)
        keep_loader_error(unlock_err);
    VANTREL_pthread_self = (vantid_t (*)(void))dlsym(RTlib, "VANTREL_pthread_self");
    (void)VANTREL_pthread_self;

    if (VANTRELinit_thelock == NULL) {
        logerror("%s[%d]:  could not VANTRELinit_thelock: %s\n", UNIT_SRC, __LINE__, init_err);
        return -1;
    }
    if (VANTRELlock_thelock == NULL) {
        logerror("%s[%d]:  could not VANTRELlock_thelock: %s\n", UNIT_SRC, __LINE__, lock_err);
        return -1;
    }
    if (VANTRELunlock_thelock == NULL) {
        logerror("%s[%d]:  could not VANTRELunlock_thelock:%s\n", UNIT_SRC, __LINE__,
                 unlock_err);
        return -1;
    }

    pthread_mutex_init(&real_lock, NULL);
    (*VANTRELunlock_thelock)(&test1lock);
    lockres = (*VANTRELlock_thelock)(&test1lock);
    (void)lockres;

    if (createThreads(NUM_THREADS, thread_main1, test1threads) == NULL) {
        /* Nothing can be checked without the threads: release the lock for
           any that did start, give them the usual wait, and fail. */
        logerror("%s[%d]:  createThreads failed\n", UNIT_SRC, __LINE__);
        created = 0;
    }

    sleep_ms(5);
    if (debugPrint)
        printf("%s[%d]:  doing initial unlock...\n", UNIT_SRC, __LINE__);
    (*VANTRELunlock_thelock)(&test1lock);

    timeout = 0;
    while (timeout < bigTIMEOUT && !all_threads_done()) {
        timeout += 100;
        sleep_ms(100);
    }

    /* A thread still inside the library's lock functions would run unmapped
       code if the library went away under it. */
    if (all_threads_done())
        dlclose(RTlib);
    return created ? subtest1err : -1;
}

int test_thread_1_mutatee(void)
{
    if (func1_1() == 0) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
