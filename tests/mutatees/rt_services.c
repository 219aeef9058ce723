/* Group row that checks the runtime's services from inside a mutatee:
   verifyScalarValue, precisionSleep, the event source, the thread, lock and
   barrier helpers and the standard-output redirection.  Each failed check
   logs one line naming it. */
#include <string.h>
#include <sys/time.h>
#include <unistd.h>

static int failures = 0;

static void check(int ok, const char *what)
{
    if (!ok) {
        logerror("rt_services: %s\n", what);
        failures++;
    }
}

static testlock_t lock;
static testbarrier_t barrier;
static volatile int counter = 0;
static thread_t seen_self[3];

static void *worker(void *arg)
{
    int i, slot = (int)(long)arg;
    seen_self[slot] = threadSelf();
    waitTestBarrier(&barrier);
    for (i = 0; i < 1000; i++) {
        testLock(&lock);
        counter = counter + 1;
        testUnlock(&lock);
    }
    return (void *)(long)(slot + 100);
}

static void check_threads(void)
{
    thread_t t[3];
    int i;

    initThreads();
    initLock(&lock);
    initBarrier(&barrier, 3);
    for (i = 0; i < 3; i++) {
        t[i] = spawnNewThread(worker, (void *)(long)i);
        check(t[i] != 0, "spawnNewThread returned 0");
    }
    for (i = 0; i < 3; i++) {
        check(joinThread(t[i]) == (void *)(long)(i + 100), "joinThread result");
        check(threads_equal(seen_self[i], t[i]), "threadSelf differs from the spawned id");
        check(thread_int(seen_self[i]) == thread_int(t[i]), "thread_int differs");
    }
    check(!threads_equal(t[0], t[1]), "two threads compare equal");
    check(counter == 3000, "lock lost increments");
    check(joinThread(0) == NULL, "joinThread(0)");
}

static void check_sleep_and_timer(void)
{
    struct timeval a, b;
    long ms;
    uint64_t before, during, after;
    event_source *src;

    check(precisionSleep(0) == 1, "precisionSleep(0)");
    check(precisionSleep(1000) == 0, "precisionSleep(1000)");
    check(precisionSleep(-5) == 0, "precisionSleep(-5)");
    gettimeofday(&a, NULL);
    check(precisionSleep(120) == 1, "precisionSleep(120)");
    gettimeofday(&b, NULL);
    ms = (b.tv_sec - a.tv_sec) * 1000 + (b.tv_usec - a.tv_usec) / 1000;
    check(ms >= 120 && ms < 1000, "precisionSleep(120) duration");

    before = getEventCounter();
    src = startEventSource();
    check(src != NULL, "startEventSource");
    /* The period and the first expiry exactly, from the record and from the
       timer the kernel holds: tick counts cannot tell 10 ms from 20 ms on a
       loaded machine.  Armed with a 10 ms period, what is left of the
       current period is never more than 10 ms (0 between an expiry and its
       signal's delivery). */
    {
        struct itimerval held;
        check(src != NULL && src->timer.it_interval.tv_sec == 0 &&
              src->timer.it_interval.tv_usec == 10000 && src->timer.it_value.tv_sec == 0 &&
              src->timer.it_value.tv_usec == 10000, "event source record: not 10 ms twice");
        check(getitimer(ITIMER_REAL, &held) == 0 && held.it_interval.tv_sec == 0 &&
              held.it_interval.tv_usec == 10000, "timer armed with a period other than 10 ms");
        check(held.it_value.tv_sec == 0 && held.it_value.tv_usec <= 10000,
              "timer's next expiry not within 10 ms");
    }
    /* Ticks interrupt the sleep; precisionSleep carries on after each. */
    check(precisionSleep(200) == 1, "precisionSleep under ticks");
    during = getEventCounter();
    check(during - before >= 5 && during - before <= 40, "tick count in 200 ms");
    check(stopEventSource(src) == 1, "stopEventSource");
    {
        struct itimerval held;
        check(getitimer(ITIMER_REAL, &held) == 0 && held.it_interval.tv_sec == 0 &&
              held.it_interval.tv_usec == 0 && held.it_value.tv_sec == 0 &&
              held.it_value.tv_usec == 0, "timer still armed after stopEventSource");
    }
    usleep(50000);
    after = getEventCounter();
    check(after == getEventCounter() && after - during <= 1, "ticks after stop");
    {
        struct sigaction now;
        sigaction(SIGALRM, NULL, &now);
        check(now.sa_handler == SIG_DFL, "SIGALRM action not restored");
    }
    check(stopEventSource(NULL) == 0, "stopEventSource(NULL)");
}

static void check_verify(void)
{
    check(verifyScalarValue("same", 5, 5, "rt_services", "verify") == 1, "verify equal");
    check(verifyScalarValue("differs", 4, 5, "rt_services", "verify") == 0, "verify differs");
}

static void check_redirect(void)
{
    static const char line[] = "rt_services wrote this on descriptor 1\n";
    check(cleanupFortranOutput() == -1, "cleanup without setup");
    check(setupFortranOutput() == 0, "setupFortranOutput");
    fflush(stdout);
    check(write(1, line, strlen(line)) == (ssize_t)strlen(line), "write on descriptor 1");
    check(cleanupFortranOutput() == 0, "cleanupFortranOutput");
}

int rt_services_mutatee(void)
{
    check_verify();
    check_sleep_and_timer();
    check_threads();
    check_redirect();
    if (failures == 0) {
        logerror("Passed rt_services\n");
        test_passes(testname);
        /* Once passed, a mismatch writes only its detail line. */
        verifyScalarValue("after_pass", 1, 2, "rt_services", "verify");
        return 0;
    }
    return -1;
}
