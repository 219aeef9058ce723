/* Seconds from a gettimeofday() reading until now, for the test-only
   mutatees that time a call. */
#include <sys/time.h>

static double seconds_since(const struct timeval *start)
{
    struct timeval now;

    gettimeofday(&now, NULL);
    return (now.tv_sec - start->tv_sec) + (now.tv_usec - start->tv_usec) / 1e6;
}
