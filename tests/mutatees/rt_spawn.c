/* Test-only solo mutatee: a child that runs another program in each of the
   ways that share the parent's memory until the exec: vfork and exec,
   posix_spawn, and system() (which runs the shell by posix_spawn); by fork
   and exec while the parent works on, calling rt_spawn_tick until the
   child has ended; by popen(); and by fork with the child running another
   program (rt_spawn_other).  rt_spawn_way picks one (0: the first four, in
   that order); the sharing children run this program again without
   arguments, which ends with status 0, and the commands of system() and
   popen() end with 3 and 5.  The forked child runs a shell that tells the
   parent it runs and ends (0) only when the parent answers, which it does
   after one more step of its work: the parent always works on after the
   child's exec.  Passes when every child ended so. */
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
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

static int by_popen(void)
{
    FILE *f = popen("exit 5", "r");
    int st;

    if (f == NULL)
        return -1;
    st = pclose(f);
    return st != -1 && WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

/* Another program (the session writes its path): the parent works one step
   before the fork, the child runs that program as "-run rt_spawn". */
char rt_spawn_other[256];
static char run_opt[] = "-run", run_name[] = "rt_spawn";

static int by_other(void)
{
    char *args[] = { run_name, run_opt, run_name, NULL };
    pid_t pid;

    rt_spawn_tick();
    pid = fork();
    if (pid == 0) {
        execv(rt_spawn_other, args);
        _exit(127);
    }
    return child_status(pid);
}

/* True when the code of fn, as this process sees it, is as in the
   program's file: no breakpoint of a debugger written into it. */
static int code_as_in_file(void (*fn)(void))
{
    unsigned long start, end, offset, at = (unsigned long)fn;
    unsigned char file[16];
    char line[512];
    int found = 0, fd, same = 0;
    FILE *maps = fopen("/proc/self/maps", "r");

    if (maps == NULL)
        return 0;
    while (!found && fgets(line, sizeof line, maps) != NULL)
        found = sscanf(line, "%lx-%lx %*s %lx", &start, &end, &offset) == 3
                && start <= at && at + sizeof file <= end;
    fclose(maps);
    fd = open("/proc/self/exe", O_RDONLY);
    if (found && fd >= 0 && pread(fd, file, sizeof file, (off_t)(offset + at - start))
                                == (ssize_t)sizeof file)
        same = memcmp(file, (const void *)at, sizeof file) == 0;
    if (fd >= 0)
        close(fd);
    return same;
}

/* What the other program does when the session marks it so (rt_spawn_way
   set to RT_SPAWN_OTHER_RUNS at its exec): three steps of work, then it
   ends with 0 when its code is as in its file. */
#define RT_SPAWN_OTHER_RUNS 7

static int other_runs(void)
{
    int i;

    for (i = 0; i < 3; i++)
        rt_spawn_tick();
    return code_as_in_file(rt_spawn_tick) ? 0 : 1;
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
    { "popen", by_popen, 5 },
    { "another program", by_other, 0 },
};

int rt_spawn_mutatee(void)
{
    unsigned i;
    int failed = 0, st;

    if (rt_spawn_way == RT_SPAWN_OTHER_RUNS)
        return other_runs() == 0 ? (test_passes(testname), 0) : -1;
    self_args[0] = gargv[0];
    flushOutputLog();
    flushErrorLog();
    for (i = 0; i < sizeof ways / sizeof ways[0]; i++) {
        if (rt_spawn_way != 0 ? rt_spawn_way != (int)i + 1 : i >= 4)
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
