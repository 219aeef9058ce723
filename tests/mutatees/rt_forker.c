/* Test-only solo mutatee: its test leaves a second thread spinning, on
   which the stand-in calls rt_forker_fork while the main thread goes on
   through the runtime.  The child of each such fork ends at once through
   exit(), which writes out whatever it inherited in stdio's buffers. */
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

static volatile unsigned spins;

static void *spin(void *arg)
{
    for (;;)
        spins++;
    return arg;
}

/* The child's exit status, -1 when the fork failed. */
int rt_forker_fork(void)
{
    int st;
    pid_t pid = fork();

    if (pid == 0)
        exit(0);
    if (pid < 0 || waitpid(pid, &st, 0) != pid || !WIFEXITED(st))
        return -1;
    return WEXITSTATUS(st);
}

int rt_forker_mutatee(void)
{
    initThreads();
    if (spawnNewThread(spin, NULL) == 0) {
        logerror("**Failed** rt_forker: no thread\n");
        return -1;
    }
    test_passes(testname);
    return 0;
}
