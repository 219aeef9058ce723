/* Test-only solo mutatee: the bounds of precisionSleep.  Each row is a
   request, the result it must give and how long the call may take; a row
   that does not hold logs one line.  Passes when every row holds. */
#include <limits.h>
#include "../mutatees/seconds_since.h"

struct sleep_row {
    int ms;
    int result;
    double at_least, below;     /* seconds the call may take */
};

static const struct sleep_row rows[] = {
    { 0, 1, 0.0, 0.2 },          /* nothing to sleep: at once */
    { 999, 1, 0.999, 2.0 },      /* the longest request: about a second */
    { 1000, 0, 0.0, 0.2 },       /* too long: refused without sleeping */
    { 4295, 0, 0.0, 0.2 },       /* too long, though its nanoseconds wrap to a
                                    valid 32704 in 32 bits */
    { -1, 0, 0.0, 0.2 },         /* negative: refused */
    { INT_MIN, 0, 0.0, 0.2 },    /* negative, though its nanoseconds wrap to a
                                    valid 0 */
};

int rt_precision_sleep_mutatee(void)
{
    struct timeval start;
    unsigned i;
    int failed = 0, result;
    double took;

    for (i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        gettimeofday(&start, NULL);
        result = precisionSleep(rows[i].ms);
        took = seconds_since(&start);
        if (result != rows[i].result || took < rows[i].at_least || took >= rows[i].below) {
            logerror("precisionSleep(%d): %d after %.3f s, want %d after %.3f to %.3f s\n",
                     rows[i].ms, result, took, rows[i].result, rows[i].at_least,
                     rows[i].below);
            failed = 1;
        }
    }
    if (failed)
        return -1;
    test_passes(testname);
    return 0;
}
