/* Forks; the parent calls test4_4_func2 and ends with its own identifier
   as the status, the child replaces itself by the companion test4_4b of
   the same build.  test4_4_func3 is only for the mutator to call. */

#include "fork_exec.h"

unsigned int test4_4_global1 = 0xdeadbeef;

void test4_4_func2(void);
void test4_4_func3(void);

void test4_4_func2(void)
{
    if (debugPrint)
        puts("in test4_4_func2");
}

void test4_4_func3(void)
{
    if (debugPrint)
        puts("in test4_4_func3");
    test4_4_global1 = 4000002;
}

int test4_4_mutatee(void)
{
    char **argv;

    flush_std_streams();
    if (fork() != 0) {          /* the parent, or no child at all */
        test4_4_func2();
        exit(getpid());
    }
    argv = companion_argv("test4_4", "test4_4b");
    if (argv == NULL)
        return 0;
    if (debugPrint)
        printf("Starting \"%s\"\n", argv[0]);
    flush_std_streams();
    execvp(argv[0], argv);
    perror("execvp");
    return 0;
}
