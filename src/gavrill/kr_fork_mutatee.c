/* Every thread forks a child, which calls bp_func (where the mutator has
   set its breakpoint) and exits with status 4; the parent reports each
   child in a forkinfo record. */
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <sys/types.h>
#include <sys/wait.h>

#include "quenby_mutatee_tools.h"

typedef struct {
    pid_t pid;
    int is_threaded;
} fork_results_t;

fork_results_t fork_results[MAX_POSSIBLE_THREADS];
volatile int kr_fork_here;

static unsigned int max_forker;
static testlock_t fork_lock;
static int myerror;
static testlock_t init_lock;

static void bp_func(void)
{
    kr_fork_here++;
}

static int check_if_threaded(void)
{
    return 0;
}

static int threadFunc(int myid, void *data)
{
    int fds[2];
    int is_threaded = 0;
    int status = 0;
    pid_t pid;
    ssize_t r;

    (void)data;
    testLock(&init_lock);
    testUnlock(&init_lock);

    if (pipe(fds) == -1) {
        perror("pipe");
        myerror = 1;
        return -1;
    }

    testLock(&fork_lock);
    if ((unsigned int)myid > max_forker)
        max_forker = (unsigned int)myid;
    /* The child ends by exit: nothing buffered may be written twice.
       Every output stream, the "-log" file's too. */
    fflush(NULL);
    pid = fork();
    if (pid != 0)
        testUnlock(&fork_lock);

    if (pid == -1) {
        perror("fork");
        myerror = 1;
        close(fds[0]);
        close(fds[1]);
        return -1;
    }
    if (pid == 0) {
        int threaded = check_if_threaded();

        close(fds[0]);
        r = write(fds[1], &threaded, sizeof(threaded));
        close(fds[1]);
        if (r == -1)
            perror("write");
        bp_func();
        exit(4);
    }

    close(fds[1]);
    do {
        r = read(fds[0], &is_threaded, sizeof(is_threaded));
    } while (r == -1 && errno == EINTR);
    if (r == -1) {
        perror("read");
        myerror = 1;
        close(fds[0]);
        return -1;
    }
    close(fds[0]);

    if (waitpid(pid, &status, 0) == -1) {
        /* The status was not filled: nothing to examine. */
        perror("waitpid");
        myerror = 1;
        return -1;
    }
    if (WIFSIGNALED(status)) {
        output->log(STDERR, "Child received unexpected signal: %d\n", WTERMSIG(status));
        myerror = 1;
        return -1;
    }
    if (!WIFEXITED(status)) {
        output->log(STDERR, "Unexpected waitpid return: %x\n", (unsigned int)status);
        myerror = 1;
        return -1;
    }
    if (WEXITSTATUS(status) != 4) {
        output->log(STDERR, "Bad return code from child process\n");
        myerror = 1;
        return -1;
    }

    /* The initial thread and worker 0 share entry 0. */
    testLock(&fork_lock);
    fork_results[myid].pid = pid;
    fork_results[myid].is_threaded = is_threaded;
    testUnlock(&fork_lock);
    return 0;
}

/* The exchange failed before the forks: the workers are let go, but no
   longer fork, since the process now ends.  A child forked while the
   initial thread is inside exit would inherit exit's locks held and hang
   in its own exit for ever (and could write the resume log again). */
static int fail_before_forks(void)
{
    testLock(&fork_lock);
    testUnlock(&init_lock);
    return -1;
}

int kr_fork_mutatee(void)
{
    forkinfo fork_msg;
    unsigned int i;

    initLock(&fork_lock);
    initLock(&init_lock);
    testLock(&init_lock);
    memset(fork_results, 0, sizeof(fork_results));

    if (initGavrillTest(threadFunc, NULL) != 0) {
        output->log(STDERR, "Initialization failed\n");
        return -1;
    }

    if (send_address(getFunctionPtr((unsigned long *)bp_func)) == -1) {
        output->log(STDERR, "Failed to send addr message\n");
        return fail_before_forks();
    }

    if (recv_sync("Failed to recv sync message\n",
                  "Recieved unexpected sync message\n") != 0)
        return fail_before_forks();

    testUnlock(&init_lock);
    threadFunc(0, NULL);

    /* A failed finish still lets the mutator have the rest of the
       exchange; the test fails after it. */
    if (finiGavrillTest(0) != 0) {
        output->log(STDERR, "Finalization failed\n");
        myerror = 1;
    }

    for (i = 0; i <= max_forker; i++) {
        fork_msg.code = CODE_FORKINFO;
        fork_msg.pid = (uint32_t)fork_results[i].pid;
        fork_msg.is_threaded = (uint32_t)fork_results[i].is_threaded;
        fork_msg.is_done = (i == max_forker) ? 1 : 0;
        if (send_message((unsigned char *)&fork_msg, sizeof(fork_msg)) == -1) {
            output->log(STDERR, "Failed to send fork message\n");
            return -1;
        }
    }

    if (myerror)
        return -1;
    test_passes(testname);
    return 0;
}
