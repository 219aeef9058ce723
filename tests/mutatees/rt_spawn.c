/* Test-only solo mutatee: a child that runs another program in each of the
   ways that share the parent's memory until the exec: vfork and exec,
   posix_spawn, and system() (which runs the shell by posix_spawn); and by
   fork and exec while the parent works on, calling rt_spawn_tick until the
   child has ended.  rt_spawn_way picks one (0: all four, in that order);
   the sharing children run this program again without arguments, which
   ends with status 0, and system()'s command ends with 3.  The forked
   child runs a shell that tells the parent it runs and ends (0) only when
   the parent answers, which it does after one more step of its work: the
   parent always works on after the child's exec.  Passes when every child
   ended so. */
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

int rt_spawn_way = 0;

/* One step of the parent's work while its forked child runs. */
void rt_spawn_tick(void)
{
    usleep(1000);
}

static int child_status(pid_t pid)
{
    int st;
    if (pid < 0 || waitpid(pid, &st, 0) != pid || !WIFEXITED(st))
        return -1;
    return WEXITSTATUS(st);
}

/* This program again, without arguments. */
static char self_path[] = "/proc/self/exe";
static char *self_args[2];

static int by_vfork(void)
{
    pid_t pid = vfork();

    if (pid == 0) {
        execv(self_path, self_args);
        _exit(127);
    }
    return child_status(pid);
}

static int by_posix_spawn(void)
{
    pid_t pid;

    if (posix_spawn(&pid, self_path, NULL, NULL, self_args, NULL) != 0)
        return -1;
    return child_status(pid);
}

/* The forked child's program: it says it runs on descriptor 9 and waits for
   the answer on descriptor 8. */
static char sh_path[] = "/bin/sh";
static char sh_name[] = "sh", sh_opt[] = "-c", sh_cmd[] = "echo >&9; read answer <&8";
static char *sh_args[] = { sh_name, sh_opt, sh_cmd, NULL };

static int by_fork(void)
{
    int answer[2], runs[2], st;
    pid_t pid, ended;
    char c;

    if (pipe(answer) != 0)
        return -1;
    if (pipe(runs) != 0 || fcntl(runs[0], F_SETFL, O_NONBLOCK) != 0)
        return -1;
    pid = fork();
    if (pid == 0) {
        if (dup2(runs[1], 9) == 9 && dup2(answer[0], 8) == 8)
            execv(sh_path, sh_args);
        _exit(127);
    }
    while (pid > 0 && (ended = waitpid(pid, &st, WNOHANG)) == 0) {
        rt_spawn_tick();
        if (read(runs[0], &c, 1) == 1) {
            rt_spawn_tick();
            if (write(answer[1], "\n", 1) != 1)
                break;
        }
    }
    close(answer[0]);
    close(answer[1]);
    close(runs[0]);
    close(runs[1]);
    if (pid <= 0)
        return -1;
    if (ended == 0)
        ended = waitpid(pid, &st, 0);
    return ended == pid && WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

static int by_system(void)
{
    int st = system("exit 3");
    return st != -1 && WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

static const struct {
    const char *name;
    int (*run)(void);
    int status;
} ways[] = {
    { "vfork", by_vfork, 0 },
    { "posix_spawn", by_posix_spawn, 0 },
    { "system", by_system, 3 },
    { "fork", by_fork, 0 },
};

int rt_spawn_mutatee(void)
{
    unsigned i;
    int failed = 0, st;

    self_args[0] = gargv[0];
    flushOutputLog();
    flushErrorLog();
    for (i = 0; i < sizeof ways / sizeof ways[0]; i++) {
        if (rt_spawn_way != 0 && rt_spawn_way != (int)i + 1)
            continue;
        st = ways[i].run();
        if (st != ways[i].status) {
            logerror("**Failed** rt_spawn: %s: child status %d, want %d\n",
                     ways[i].name, st, ways[i].status);
            failed = 1;
        }
    }
    if (failed)
        return -1;
    logerror("Passed rt_spawn\n");
    test_passes(testname);
    return 0;
}
