/* Every thread reports its identifiers, a stack address, its start routine
   and the address of its thread-local variable in a threadinfo record. */
#include <errno.h>
#include <unistd.h>
#include <sys/syscall.h>

#include "quenby_mutatee_tools.h"

#define GETTID_SYSCALL 224

__thread int thread_test_tls;
testlock_t sendlock;
testlock_t synclock;

int getlwp(void)
{
    static int gettid_not_valid = 0;
    long lwp;

    if (gettid_not_valid)
        return (int)getpid();
    lwp = syscall(GETTID_SYSCALL);
    if (lwp == -1 && errno == ENOSYS) {
        gettid_not_valid = 1;
        return (int)getpid();
    }
    return (int)lwp;
}

static int sendThreadMsg(int initial_thrd)
{
    threadinfo msg;
    int result;

    msg.code = CODE_THREADINFO;
    msg.pid = (uint64_t)(uint32_t)getpid();
    msg.lwp = (uint64_t)(uint32_t)getlwp();
    msg.tid = (uint64_t)(unsigned long)threadSelf();
    msg.a_stack_addr = (uint64_t)(unsigned long)&msg;
    msg.initial_func = initial_thrd ? 0 : getFunctionPtr((unsigned long *)ThreadTrampoline);
    msg.tls_addr = (uint64_t)(unsigned long)&thread_test_tls;

    testLock(&sendlock);
    result = send_message((unsigned char *)&msg, sizeof(msg));
    testUnlock(&sendlock);
    if (result == -1) {
        output->log(STDERR, "Failed to send threadinfo message\n");
        return -1;
    }
    return 0;
}

static int threadFunc(int myid, void *data)
{
    int result;

    (void)myid;
    (void)data;
    result = sendThreadMsg(0);
    /* Stay alive, stack and thread-local variable in place, until the
       mutator has answered. */
    testLock(&synclock);
    testUnlock(&synclock);
    return result;
}

int kr_thread_mutatee(void)
{
    int initial_result;

    initLock(&synclock);
    initLock(&sendlock);
    testLock(&synclock);
    if (initGavrillTest(threadFunc, NULL) != 0) {
        output->log(STDERR, "Initialization failed\n");
        return -1;
    }

    initial_result = sendThreadMsg(1);

    if (recv_sync("Failed to recv sync message\n",
                  "Recieved unexpected sync message\n") != 0) {
        return -1;
    }

    testUnlock(&synclock);
    if (finiGavrillTest(0) != 0) {
        output->log(STDERR, "Finalization failed\n");
        return -1;
    }
    if (initial_result != 0)
        return -1;
    test_passes(testname);
    return 0;
}
