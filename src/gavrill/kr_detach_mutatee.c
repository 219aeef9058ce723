/* After the mutator's sync record it detaches; every thread then sends
   itself SIGUSR1, which must reach the process's own handler. */
#include <errno.h>
#include <signal.h>
#include <string.h>
#include <unistd.h>
#include <sys/syscall.h>

#include "quenby_mutatee_tools.h"

#define GETTID_SYSCALL 224
#define TKILL_SYSCALL 238

static int num_signals;
static testlock_t init_lock;

static void signal_handler(int sig)
{
    (void)sig;
    num_signals++;
}

/* SIGUSR1 to the calling thread: tkill where the kernel has it, kill of
   the thread's identifier otherwise. */
static void self_signal(void)
{
    static int gettid_not_valid = 0;
    static int has_tkill = 1;
    long tid;

    if (gettid_not_valid) {
        tid = getpid();
    } else {
        tid = syscall(GETTID_SYSCALL);
        if (tid == -1 && errno == ENOSYS) {
            gettid_not_valid = 1;
            tid = getpid();
        }
    }
    if (has_tkill) {
        if (syscall(TKILL_SYSCALL, tid, SIGUSR1) == -1 && errno == ENOSYS)
            has_tkill = 0;
    }
    if (!has_tkill)
        kill((pid_t)tid, SIGUSR1);
}

static int threadFunc(int myid, void *data)
{
    (void)myid;
    (void)data;
    testLock(&init_lock);
    self_signal();
    testUnlock(&init_lock);
    return 0;
}

int kr_detach_mutatee(void)
{
    struct sigaction action;
    syncloc sync_msg;

    memset(&action, 0, sizeof(action));
    action.sa_handler = signal_handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGUSR1, &action, NULL);
    num_signals = 0;
    sync_msg.code = 0;

    initLock(&init_lock);
    testLock(&init_lock);
    if (initGavrillTest(threadFunc, NULL) != 0) {
        output->log(STDERR, "Initialization failed\n");
        return -1;
    }

    if (recv_message((unsigned char *)&sync_msg, sizeof(sync_msg)) != 0) {
        output->log(STDERR, "Failed to recieve sync message\n");
        return -1;
    }
    if (sync_msg.code != CODE_SYNCLOC) {
        output->log(STDERR, "Incorrect sync code: %x\n", (unsigned int)sync_msg.code);
        return -1;
    }

    /* Still holding init_lock: the workers signal themselves after it. */
    self_signal();
    testUnlock(&init_lock);

    if (finiGavrillTest(0) != 0) {
        output->log(STDERR, "Finalization failed\n");
        return -1;
    }
    if (num_signals != num_threads + 1) {
        output->log(STDERR, "Incorrect number of signals recieved\n");
        return -1;
    }
    if (send_message((unsigned char *)&sync_msg, sizeof(sync_msg)) != 0) {
        output->log(STDERR, "Failed to send sync message\n");
        return -1;
    }
    test_passes(testname);
    return 0;
}
