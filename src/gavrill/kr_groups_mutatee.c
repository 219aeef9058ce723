/* Cycles in which every thread calls bp_func, where the mutator breaks,
   with the address of a known variable, of bp_func and of a page where
   nothing is mapped for the mutator's memory reads. */
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>
#include <sys/mman.h>

#include "sync_cycle.h"

uint64_t data;
volatile int do_nothing;

void bp_func(void)
{
    do_nothing++;
}

static void *findUnallocatedMemory(void)
{
    long page = sysconf(_SC_PAGESIZE);
    void *addr;
    int fd;

    fd = open("/dev/zero", O_RDONLY);
    if (fd == -1) {
        perror("Error opening dev zero");
        output->log(STDERR, "Failed to open /dev/zero");
        return NULL;
    }
    addr = mmap(NULL, (size_t)page, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
    if (addr == MAP_FAILED) {
        perror("mmap failure");
        output->log(STDERR, "Failed to mmap memory\n");
        close(fd);
        return NULL;
    }
    close(fd);
    if (munmap(addr, (size_t)page) != 0) {
        output->log(STDERR, "Failed to unmap memory\n");
        return NULL;
    }
    return addr;
}

/* One cycle: all threads meet, the initial thread sends and receives its
   sync records, all meet again.  A failed send or receive marks `error`,
   but the initial thread still reaches the closing barrier, and every
   thread reads `error` only after it, where all see the same value. */
static int sync_cycle(int myid)
{
    waitTestBarrier(&barrier);
    trigger_sync(myid);
    if (!error)
        waitfor_sync(myid);
    waitTestBarrier(&barrier);
    return error;
}

static int threadFunc(int myid, void *ptr)
{
    int cycle;

    (void)ptr;
    testLock(&init_lock);
    testUnlock(&init_lock);
    if (sync_cycle(myid))
        return 0;
    for (cycle = 0; cycle < 2; cycle++) {
        bp_func();
        if (sync_cycle(myid))
            return 0;
    }
    return 0;
}

int kr_groups_mutatee(void)
{
    void *unmapped;

    error = 0;
    initLock(&init_lock);
    testLock(&init_lock);
    if (initGavrillTest(threadFunc, NULL) != 0) {
        output->log(STDERR, "Initialization failed\n");
        return -1;
    }
    initBarrier(&barrier, (unsigned int)num_threads + 1);

    data = 4;
    send_addrs((void *)&data);
    send_addrs((void *)(unsigned long)getFunctionPtr((unsigned long *)bp_func));
    unmapped = findUnallocatedMemory();
    if (unmapped == NULL)
        return -1;
    send_addrs(unmapped);

    testUnlock(&init_lock);
    threadFunc(-1, NULL);

    if (finiGavrillTest(0) != 0) {
        output->log(STDERR, "Finalization failed\n");
        return -1;
    }
    if (error)
        return -1;
    test_passes(testname);
    return 0;
}
