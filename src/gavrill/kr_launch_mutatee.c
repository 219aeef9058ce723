/* The mutator launches the process and sees it start its threads and
   exit: nothing is exchanged after the handshake. */
#include "quenby_mutatee_tools.h"

static int threadFunc(int myid, void *data)
{
    (void)myid;
    (void)data;
    return 0;
}

int kr_launch_mutatee(void)
{
    if (initGavrillTest(threadFunc, NULL) != 0) {
        output->log(STDERR, "Initialization failed\n");
        return -1;
    }
    if (finiGavrillTest(0) != 0) {
        output->log(STDERR, "Finalization failed\n");
        return -1;
    }
    test_passes(testname);
    return 0;
}
