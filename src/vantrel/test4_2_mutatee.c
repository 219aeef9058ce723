/* Forks; both processes call test4_2_func2 and end with their own
   identifier as the status.  test4_2_func3 and test4_2_func4 are only for
   the mutator to call. */

#include "fork_exec.h"

unsigned int test4_2_global1 = 0xdeadbeef;

void test4_2_func2(void);
void test4_2_func3(void);
void test4_2_func4(void);

void test4_2_func2(void)
{
    test4_2_global1 = 2000001;
}

void test4_2_func3(void)
{
    if (debugPrint)
        printf("pid %d in test4_2_func3\n", (int)getpid());
    test4_2_global1 = 2000002;
}

void test4_2_func4(void)
{
    if (debugPrint)
        printf("pid %d in test4_2_func4\n", (int)getpid());
    test4_2_global1 = 2000003;
}

int test4_2_mutatee(void)
{
    int pid;

    flush_std_streams();
    pid = fork();
    if (debugPrint)
        printf("fork result: %d\n", pid);
    if (pid < 0)
        exit(pid);
    test4_2_func2();
    if (debugPrint) {
        printf("at exit of %d, test4_2_global1 = %d\n", (int)getpid(), test4_2_global1);
        printf("Mutatee %d exiting...\n", (int)getpid());
    }
    exit(getpid());
}
