/* Every thread forks a child that executes kr_exec_targ of the same build
   (the mutatee's own path with its first 12 characters made
   "kr_exec_targ"); the parent requires the child's exit status 4. */
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <sys/types.h>
#include <sys/wait.h>

#include "quenby_mutatee_tools.h"

#define EXEC_TARGET "kr_exec_targ"
#define EXEC_TARGET_LEN 12

static char *exec_name;
static testlock_t fork_lock;
static int myerror;

/* Without the library the test cannot pass: it says so and fails at the
   end, after the exchange with the mutator. */
static void loadTestA(void)
{
    void *handle = dlopen("./libtestA.so", RTLD_LAZY);

    if (handle == NULL)
        handle = dlopen("./libtestA_m32.so", RTLD_LAZY);
    if (handle == NULL) {
        output->log(STDERR, "Failed to load libtestA: %s\n", dlerror());
        myerror = 1;
    }
}

static int threadFunc(int myid, void *data)
{
    int status = 0;
    pid_t pid;

    (void)myid;
    (void)data;
    testLock(&fork_lock);
    /* The child replaces itself or exits: flush what is buffered first.
       Every output stream, the "-log" file's too. */
    fflush(NULL);
    pid = fork();
    if (pid != 0)
        testUnlock(&fork_lock);

    if (pid == -1) {
        perror("fork");
        myerror = 1;
        return -1;
    }
    if (pid == 0) {
        char *argv[4];

        argv[0] = exec_name;
        argv[1] = (char *)"-run";
        argv[2] = (char *)EXEC_TARGET;
        argv[3] = NULL;
        execv(exec_name, argv);
        perror("execv");
        exit(-1);
    }

    if (waitpid(pid, &status, 0) == -1) {
        /* The status was not filled: nothing to examine. */
        perror("waitpid");
        myerror = 1;
        return -1;
    }
    if (!WIFEXITED(status)) {
        output->log(STDERR, "Unexpected waitpid return\n");
        myerror = 1;
        return -1;
    }
    if (WEXITSTATUS(status) != 4) {
        output->log(STDERR, "Bad return code from child process\n");
        myerror = 1;
        return -1;
    }
    return 0;
}

int kr_fork_exec_mutatee(void)
{
    size_t len = strlen(gargv[0]);
    size_t size = len < EXEC_TARGET_LEN ? EXEC_TARGET_LEN : len;

    /* The first 12 characters are replaced; a shorter path becomes the
       target's bare name. */
    exec_name = (char *)malloc(size + 1);
    if (exec_name == NULL) {
        output->log(STDERR, "Failed to allocate the exec target's path\n");
        return -1;
    }
    memcpy(exec_name, gargv[0], len);
    memcpy(exec_name, EXEC_TARGET, EXEC_TARGET_LEN);
    exec_name[size] = '\0';

    initLock(&fork_lock);
    loadTestA();

    if (initGavrillTest(threadFunc, NULL) != 0) {
        output->log(STDERR, "Initialization failed\n");
        return -1;
    }
    threadFunc(0, NULL);

    /* A failed finish still lets the mutator have the rest of the
       exchange; the test fails after it. */
    if (finiGavrillTest(0) != 0) {
        output->log(STDERR, "Finalization failed\n");
        myerror = 1;
    }

    if (send_sync() == -1) {
        output->log(STDERR, "Failed to send addr message\n");
        return -1;
    }
    if (myerror)
        return -1;
    test_passes(testname);
    return 0;
}
