/* Replaces itself by its companion test4_3b of the same build, started
   with the rewritten argument vector.  test4_3_func1 is only for the
   mutator to instrument. */

#include "fork_exec.h"

unsigned int globalVariable3_1 = 0xdeadbeef;

void test4_3_func1(void);

void test4_3_func1(void)
{
    int dummy1__ = 1, dummy2__ = 2;
    dummy3__ = dummy1__ + dummy2__;
}

int test4_3_mutatee(void)
{
    char **argv = companion_argv("test4_3", "test4_3b");

    if (argv == NULL)
        return -1;
    globalVariable3_1 = 3000001;
    if (debugPrint)
        printf("Starting \"%s\"\n", argv[0]);
    errno = 0;
    if (debugPrint)
        printf("Going into exec for %s...\n", argv[0]);
    flush_std_streams();
    execvp(argv[0], argv);
    perror("execvp");
    return -1;
}
