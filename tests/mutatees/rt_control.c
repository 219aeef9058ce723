/* Test-only solo mutatee for the stand-in's process control: a variable
   written three times and read once, two worker threads, a forked child that
   exits with 3 and one that executes this program again without arguments.
   It passes when all of that came out as expected. */
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

int rt_control_value = -1;
volatile int rt_control_sum = 0;
static testlock_t sum_lock;

int rt_control_work(int n)
{
    testLock(&sum_lock);
    rt_control_sum = rt_control_sum + n;
    testUnlock(&sum_lock);
    return n;
}

static void *worker(void *arg)
{
    return (void *)(long)rt_control_work((int)(long)arg);
}

void rt_control_child(void)
{
    int dummy1__ = 1, dummy2__ = 2;
    dummy3__ = dummy1__ + dummy2__;
}

/* Exit status of a child, -1 when it did not exit normally. */
static int child_status(pid_t pid)
{
    int st;
    if (pid < 0 || waitpid(pid, &st, 0) != pid || !WIFEXITED(st))
        return -1;
    return WEXITSTATUS(st);
}

static pid_t start_child(int do_exec)
{
    pid_t pid;
    char *args[2];

    flushOutputLog();
    flushErrorLog();
    fflush(stdout);
    fflush(stderr);
    pid = fork();
    if (pid != 0)
        return pid;
    if (do_exec) {
        args[0] = gargv[0];
        args[1] = NULL;
        execv("/proc/self/exe", args);
        _exit(127);
    }
    rt_control_child();
    _exit(3);
}

int rt_control_mutatee(void)
{
    thread_t t[2];
    int i, seen, forked, execed;

    initThreads();
    initLock(&sum_lock);
    rt_control_value = 1;
    rt_control_value = 2;
    rt_control_value = 3;
    seen = rt_control_value;
    for (i = 0; i < 2; i++)
        t[i] = spawnNewThread(worker, (void *)(long)(i + 1));
    for (i = 0; i < 2; i++)
        joinThread(t[i]);
    forked = child_status(start_child(0));
    execed = child_status(start_child(1));
    if (seen == 3 && rt_control_sum == 3 && forked == 3 && execed == 0) {
        logerror("Passed rt_control\n");
        test_passes(testname);
        return 0;
    }
    logerror("**Failed** rt_control: value %d, sum %d, children %d %d\n",
             seen, rt_control_sum, forked, execed);
    return -1;
}
