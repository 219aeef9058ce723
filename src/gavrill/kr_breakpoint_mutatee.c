/* Software breakpoints: every calling thread calls bp0 to bp3 sixteen times
   each after the mutator has set its breakpoints on them. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "quenby_mutatee_tools.h"

/* The C library's assertion line, naming the source as the test's build
   tree names it (the compiler's path stays in the debug line table). */
#define KR_ASSERT_SOURCE "../src/../src/gavrill/kr_breakpoint_mutatee"
#define kr_assert(expr) \
    ((expr) ? (void)0 : kr_assert_fail(#expr, __LINE__, __extension__ __PRETTY_FUNCTION__))

static void kr_assert_fail(const char *expr, unsigned int line, const char *func)
{
    const char *prog = (gargv != NULL && gargv[0] != NULL) ? gargv[0] : "";
    const char *slash = strrchr(prog, '/');

    if (slash != NULL)
        prog = slash + 1;
    fprintf(stderr, "%s%s%s:%u: %s: Assertion `%s' failed.\n",
            prog, prog[0] ? ": " : "", KR_ASSERT_SOURCE, line, func, expr);
    abort();
}

#define NUM_CALLS 16

int func_counts[4][MAX_POSSIBLE_THREADS];

static testlock_t init_lock;

void bp0(int tid)
{
    func_counts[0][tid]++;
}

void bp1(int tid)
{
    func_counts[1][tid]++;
}

void bp2(int tid)
{
    func_counts[2][tid]++;
}

void bp3(int tid)
{
    func_counts[3][tid]++;
}

static int threadFunc(int myid, void *data)
{
    int i;

    kr_assert(((num_threads == 0) || (myid >= 0 && myid < num_threads)) && !data);
    testLock(&init_lock);
    testUnlock(&init_lock);
    for (i = 0; i < NUM_CALLS; i++) {
        bp0(myid);
        bp1(myid);
        bp2(myid);
        bp3(myid);
    }
    return 0;
}

int kr_breakpoint_mutatee(void)
{
    void (*bps[4])(int) = { bp0, bp1, bp2, bp3 };
    int i, j, counted;

    initLock(&init_lock);
    testLock(&init_lock);
    if (initGavrillTest(threadFunc, NULL) != 0) {
        output->log(STDERR, "Initialization failed\n");
        return -1;
    }

    for (i = 0; i < 4; i++) {
        if (send_address(getFunctionPtr((unsigned long *)bps[i])) != 0) {
            output->log(STDERR, "Failed to send breakpoint addresses\n");
            testUnlock(&init_lock);
            return -1;
        }
    }

    if (recv_sync("Failed to recieve sync message\n",
                  "Recieved unexpected non-sync message\n") != 0) {
        testUnlock(&init_lock);
        return -1;
    }

    testUnlock(&init_lock);
    if (num_threads == 0) {
        threadFunc(0, NULL);
        counted = 1;
    } else {
        counted = num_threads;
    }

    if (finiGavrillTest(0) != 0) {
        output->log(STDERR, "Finalization failed\n");
        return -1;
    }

    for (i = 0; i < counted; i++) {
        for (j = 0; j < 4; j++) {
            if (func_counts[j][i] != NUM_CALLS) {
                output->log(STDERR, "bp%d does not have enough executions\n", j);
                return -1;
            }
        }
    }
    test_passes(testname);
    return 0;
}
