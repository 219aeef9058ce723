/* What the fork and exec tests share: flushing before a fork or an exec,
   the argument vector of an exec companion, and the fork of the tests in
   which both processes go on. */
#ifndef FORK_EXEC_H
#define FORK_EXEC_H

#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* Buffered output would be written twice after a fork and lost at an
   exec. */
static inline void flush_std_streams(void)
{
    fflush(stdout);
    fflush(stderr);
}

/* The argument vector for the companion of test `name`: gargv with the
   first occurrence of `name` in the program path changed to `companion`
   (one character longer) and every value after "-run" changed to
   `companion`.  NULL, after a log line, when the path does not hold `name`
   or memory runs out.  Nothing is freed: an exec follows. */
static inline char **companion_argv(const char *name, const char *companion)
{
    const char *path = gargc > 0 ? gargv[0] : NULL;
    const char *at = path != NULL ? strstr(path, name) : NULL;
    size_t before, len;
    char **argv;
    int i;

    if (at == NULL) {
        logerror("%s: program path %s does not contain %s\n", name,
                 path != NULL ? path : "(none)", name);
        return NULL;
    }
    len = strlen(path);
    argv = (char **)calloc(gargc + 1, sizeof(char *));
    if (argv == NULL || (argv[0] = (char *)malloc(len + 2)) == NULL) {
        logerror("%s: out of memory for the argument vector\n", name);
        return NULL;
    }
    for (i = 1; i < gargc; i++)
        argv[i] = gargv[i];
    before = (size_t)(at - path);
    memcpy(argv[0], path, before);
    strcpy(argv[0] + before, companion);
    strcpy(argv[0] + before + strlen(companion), at + strlen(name));
    for (i = 1; i + 1 < gargc; i++)
        if (strcmp(argv[i], "-run") == 0)
            argv[i + 1] = (char *)companion;
    return argv;
}

/* Forks; each process then calls `func` once between its debug lines.
   A macro, so that the fork and the direct call of `func` stand in the
   entry function that uses it, where the mutator looks for them.  When the
   fork fails it logs "error on fork\n" and the entry function returns -1. */
#define FORK_AND_CALL(func)                                             \
    do {                                                                \
        const char *fork_role_;                                         \
        int fork_pid_;                                                  \
                                                                        \
        flush_std_streams();                                            \
        fork_pid_ = fork();                                             \
        if (fork_pid_ < 0) {                                            \
            logerror("error on fork\n");                                \
            return -1;                                                  \
        }                                                               \
        fork_role_ = fork_pid_ == 0 ? "Child" : "Parent";               \
        if (debugPrint)                                                 \
            printf("%s: starting tests\n", fork_role_);                 \
        func();                                                         \
        if (debugPrint)                                                 \
            printf("%s: done with tests, exiting\n", fork_role_);       \
    } while (0)

#endif
