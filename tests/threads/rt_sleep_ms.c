/* Test-only solo mutatee: the thread helper unit's sleep_ms.  Without
   "-uniqueid": 900 ms, interrupted by a signal every 100 ms, still take
   about 900 ms (passes when they took between 0.9 and 2 s and were
   interrupted).  With "-uniqueid <ms>": one undisturbed sleep_ms of that
   request, whose time it logs as "sleep_ms(<ms>): <seconds> s"; it passes
   when the call returns. */
#include <string.h>
#include "../mutatees/seconds_since.h"

#include "vantrel/test_thread.h"

static volatile int alarms;

static void count_alarm(int sig)
{
    (void)sig;
    alarms++;
}

static int interrupted_sleep(void)
{
    struct sigaction action;
    struct itimerval every = { { 0, 100000 }, { 0, 100000 } }, off;
    struct timeval start;
    double took;

    memset(&action, 0, sizeof action);
    action.sa_handler = count_alarm;
    sigaction(SIGALRM, &action, NULL);
    memset(&off, 0, sizeof off);
    gettimeofday(&start, NULL);
    setitimer(ITIMER_REAL, &every, NULL);
    sleep_ms(900);
    setitimer(ITIMER_REAL, &off, NULL);
    took = seconds_since(&start);
    if (took < 0.9 || took >= 2.0 || alarms < 1) {
        logerror("sleep_ms(900): %.3f s, %d interruptions\n", took, alarms);
        return -1;
    }
    return 0;
}

int rt_sleep_ms_mutatee(void)
{
    struct timeval start;

    if (unique_id == 0) {
        if (interrupted_sleep() != 0)
            return -1;
    } else {
        gettimeofday(&start, NULL);
        sleep_ms(unique_id);
        logstatus("sleep_ms(%d): %.3f s\n", unique_id, seconds_since(&start));
    }
    test_passes(testname);
    return 0;
}
