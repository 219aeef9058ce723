/* The cycle helpers of kr_stat and kr_groups: every thread meets at
   `barrier`, and only the initial thread (id -1) sends and receives.  Each
   test unit includes this once; its state stays file-local to the unit. */
#ifndef SYNC_CYCLE_H
#define SYNC_CYCLE_H

#include "quenby_mutatee_tools.h"

static testbarrier_t barrier;
static int error;
static testlock_t init_lock;

/* One send_addr with the address zero-extended; a failure is logged and
   marks the test failed, and the test goes on. */
static void send_addrs(void *addr)
{
    if (send_address((uint64_t)(unsigned long)addr) == -1) {
        output->log(STDERR, "Send addr code failed");
        error = 1;
    }
}

static int trigger_sync(int myid)
{
    if (myid != -1)
        return 0;
    if (send_sync() == -1) {
        error = 1;
        return -1;
    }
    return 0;
}

#if defined(__GNUC__)
__attribute__((unused))
#endif
static int waitfor_sync(int myid)
{
    syncloc msg;

    if (myid != -1)
        return 0;
    msg.code = 0;
    if (recv_message((unsigned char *)&msg, sizeof(msg)) != 0) {
        output->log(STDERR, "Mutatee failed to send message\n");
        error = 1;
        return -1;
    }
    if (msg.code != CODE_SYNCLOC) {
        output->log(STDERR, "Mutatee received unexpected non-sync message\n");
        error = 1;
        return -1;
    }
    return 0;
}

#endif
