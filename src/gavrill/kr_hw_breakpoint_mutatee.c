/* Hardware breakpoints and watchpoints: in eight phases every thread reads,
   writes or executes the targets the mutator watches, between two barriers;
   the initial thread exchanges one record each way with the mutator around
   every phase. */
#include <errno.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <sys/mman.h>

#include "quenby_mutatee_tools.h"

#define NUM_ACCESSES 8

volatile uint32_t rw_bp;
volatile uint32_t r_bp;
volatile uint32_t w_bp;
volatile uint32_t r2_bp;
volatile uint32_t w2_bp;
volatile uint32_t rwx_bp[512];

static testbarrier_t *barrier;
static int had_error;
static testlock_t init_lock;

/* x_bp's code is copied into rwx_bp and run there.  Position-independent
   code at -O0 fetches its base through a call to a thunk, even in a naked
   function, and the copy could not reach it; so both execute targets are
   written out here with an ordinary frame and nothing position-dependent.
   x2_bp follows x_bp directly, so the bytes from x_bp up to x2_bp are x_bp
   whole.  The symbols carry each build's name for int f(void). */
#ifdef __cplusplus
#define X_BP_SYM "_Z4x_bpv"
#define X2_BP_SYM "_Z5x2_bpv"
#else
#define X_BP_SYM "x_bp"
#define X2_BP_SYM "x2_bp"
#endif

int x_bp(void);
int x2_bp(void);

#define EXEC_TARGET(sym, value)          \
    "\t.globl " sym "\n"                 \
    "\t.type " sym ", @function\n"       \
    sym ":\n"                            \
    "\tpushl %ebp\n"                     \
    "\tmovl %esp, %ebp\n"                \
    "\tmovl $" #value ", %eax\n"         \
    "\tpopl %ebp\n"                      \
    "\tret\n"                            \
    "\t.size " sym ", . - " sym "\n"

__asm__("\t.text\n"
        EXEC_TARGET(X_BP_SYM, 4)
        EXEC_TARGET(X2_BP_SYM, 5)
        "\t.previous\n");

/* Copies x_bp into rwx_bp and makes every page the copy touches
   executable. */
int make_rwx_bp(void)
{
    uintptr_t a = (uintptr_t)x_bp, b = (uintptr_t)x2_bp;
    uintptr_t lo = a < b ? a : b, hi = a < b ? b : a;
    size_t len = (size_t)(hi - lo);
    uintptr_t page = (uintptr_t)sysconf(_SC_PAGESIZE);
    uintptr_t start, end;

    if (len > sizeof(rwx_bp))
        len = sizeof(rwx_bp);
    memcpy((void *)rwx_bp, (const void *)lo, len);
    start = (uintptr_t)rwx_bp & ~(page - 1);
    end = ((uintptr_t)rwx_bp + (len ? len : 1) + page - 1) & ~(page - 1);
    if (mprotect((void *)start, end - start, PROT_READ | PROT_WRITE | PROT_EXEC) != 0) {
        output->log(STDERR, "Failed to mprotect rwx_page: %s\n", strerror(errno));
        return -1;
    }
    return 0;
}

static void pre_op(int myid)
{
    if (myid == -1 && !had_error) {
        syncloc sync_msg;

        sync_msg.code = 0;
        if (recv_message((unsigned char *)&sync_msg, sizeof(sync_msg)) != 0) {
            output->log(STDERR, "Failed to receive sync message\n");
            had_error = 1;
        }
        if (sync_msg.code != CODE_SYNCLOC) {
            output->log(STDERR, "Received unexpected non-sync message\n");
            had_error = 1;
        }
    }
    waitTestBarrier(barrier);
}

static void post_op(int myid)
{
    waitTestBarrier(barrier);
    if (myid == -1 && !had_error && send_sync() != 0)
        output->log(STDERR, "Could not send sync message\n");
}

static int threadFunc(int myid, void *data)
{
    volatile unsigned char *r2_byte3 = (volatile unsigned char *)&r2_bp + 3;
    volatile unsigned char *w2_byte3 = (volatile unsigned char *)&w2_bp + 3;
    int (*rwx_code)(void) = (int (*)(void))(uintptr_t)rwx_bp;
    unsigned int sum = 0;
    int i;

    (void)data;
    testLock(&init_lock);
    testUnlock(&init_lock);

    pre_op(myid);
    for (i = 0; i < NUM_ACCESSES; i++)
        rw_bp++;
    post_op(myid);

    pre_op(myid);
    for (i = 0; i < NUM_ACCESSES; i++)
        sum += r_bp;
    post_op(myid);

    pre_op(myid);
    for (i = 0; i < NUM_ACCESSES; i++)
        w_bp = 1;
    post_op(myid);

    pre_op(myid);
    for (i = 0; i < NUM_ACCESSES; i++)
        sum += (unsigned int)x_bp();
    post_op(myid);

    pre_op(myid);
    for (i = 0; i < NUM_ACCESSES; i++)
        sum += (unsigned int)rwx_code();
    waitTestBarrier(barrier);
    for (i = 0; i < NUM_ACCESSES; i++)
        sum += rwx_bp[0];
    for (i = 0; i < NUM_ACCESSES; i++)
        rwx_bp[0] = 1;
    post_op(myid);

    pre_op(myid);
    for (i = 0; i < NUM_ACCESSES; i++)
        sum += *r2_byte3;
    post_op(myid);

    pre_op(myid);
    for (i = 0; i < NUM_ACCESSES; i++) {
        *w2_byte3 = 1;
        sum += w2_bp;
    }
    post_op(myid);

    pre_op(myid);
    for (i = 0; i < NUM_ACCESSES; i++)
        sum += (unsigned int)x2_bp();
    post_op(myid);

    (void)sum;
    return 0;
}

int kr_hw_breakpoint_mutatee(void)
{
    unsigned long *targets[8];
    int i;

    had_error = 0;
    initLock(&init_lock);
    testLock(&init_lock);
    if (initGavrillTest(threadFunc, NULL) != 0) {
        output->log(STDERR, "Initialization failed\n");
        return -1;
    }
    if (make_rwx_bp() == -1)
        return -1;

    barrier = (testbarrier_t *)malloc(sizeof(testbarrier_t));
    memset(barrier, 0, sizeof(testbarrier_t));
    initBarrier(barrier, (unsigned int)(num_threads + 1));

    targets[0] = (unsigned long *)&rw_bp;
    targets[1] = (unsigned long *)&r_bp;
    targets[2] = (unsigned long *)&w_bp;
    targets[3] = (unsigned long *)x_bp;
    targets[4] = (unsigned long *)rwx_bp;
    targets[5] = (unsigned long *)&r2_bp;
    targets[6] = (unsigned long *)&w2_bp;
    targets[7] = (unsigned long *)x2_bp;
    for (i = 0; i < 8; i++) {
        if (send_address(getFunctionPtr(targets[i])) != 0) {
            output->log(STDERR, "Failed to send breakpoint addresses\n");
            testUnlock(&init_lock);
            return -1;
        }
    }

    testUnlock(&init_lock);
    threadFunc(-1, NULL);

    if (finiGavrillTest(0) != 0) {
        output->log(STDERR, "Finalization failed\n");
        return -1;
    }
    if (had_error)
        return -1;
    test_passes(testname);
    return 0;
}
