/* Test-only solo mutatee: the thread helper unit's sleep_ms, interrupted
   by a signal every 100 ms, still sleeps about what was asked.  Passes
   when 900 ms took between 0.9 and 2 s and were interrupted. */
#include <string.h>
#include <sys/time.h>

#include "vantrel/test_thread.h"

static volatile int alarms;

static void count_alarm(int sig)
{
    (void)sig;
    alarms++;
}

int rt_sleep_ms_mutatee(void)
{
    struct sigaction action;
    struct itimerval every = { { 0, 100000 }, { 0, 100000 } }, off;
    struct timeval start, end;
    double took;

    memset(&action, 0, sizeof action);
    action.sa_handler = count_alarm;
    sigaction(SIGALRM, &action, NULL);
    memset(&off, 0, sizeof off);
    gettimeofday(&start, NULL);
    setitimer(ITIMER_REAL, &every, NULL);
    sleep_ms(900);
    setitimer(ITIMER_REAL, &off, NULL);
    gettimeofday(&end, NULL);
    took = (end.tv_sec - start.tv_sec) + (end.tv_usec - start.tv_usec) / 1e6;
    if (took < 0.9 || took >= 2.0 || alarms < 1) {
        logerror("sleep_ms(900): %.3f s, %d interruptions\n", took, alarms);
        return -1;
    }
    test_passes(testname);
    return 0;
}
