/* The mutator watches two libraries being loaded and unloaded, in the
   order A, B, B, A. */
#include <dlfcn.h>

#include "quenby_mutatee_tools.h"

void *openLib(const char *lib)
{
    return dlopen(lib, RTLD_LAZY);
}

/* A library that did not open has nothing to close (dlclose of a null
   handle crashes). */
void closeLib(const char *lib, void *handle)
{
    (void)lib;
    if (handle != NULL)
        dlclose(handle);
}

static int threadFunc(int myid, void *data)
{
    (void)myid;
    (void)data;
    return 0;
}

int kr_library_mutatee(void)
{
    void *handleA, *handleB;

    if (initGavrillTest(threadFunc, NULL) != 0) {
        output->log(STDERR, "Initialization failed\n");
        return -1;
    }

    handleA = openLib("./libtestA.so");
    handleB = openLib("./libtestB.so");
    closeLib("./libtestB.so", handleB);
    closeLib("./libtestA.so", handleA);

    if (send_sync() == -1) {
        output->log(STDERR, "Failed to send sync message\n");
        return -1;
    }
    if (recv_sync("Failed to recv sync message\n",
                  "Recieved unexpected sync message\n") != 0) {
        return -1;
    }

    if (finiGavrillTest(0) != 0) {
        output->log(STDERR, "Finalization failed\n");
        return -1;
    }
    test_passes(testname);
    return 0;
}
