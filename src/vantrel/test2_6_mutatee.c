/* Loads the X client library, then stops itself until the mutator
   continues it; passes once continued.  A library that does not load is
   logged and is not fatal. */

#include <dlfcn.h>
#include <unistd.h>

void func1(void);
void stop_process(void);

void func1(void)
{
    void *ref;

    /* Stays open for the rest of the process. */
    ref = dlopen("libX11.so", RTLD_NOW | RTLD_GLOBAL);
    if (ref == NULL)
        logerror("%s[%d]: %s\n", "../src/../src/vantrel/test2_6_mutatee", 85, dlerror());
}

void stop_process(void)
{
    kill(getpid(), SIGSTOP);
}

int test2_6_mutatee(void)
{
    func1();
    stop_process();
    test_passes(testname);
    return 0;
}
