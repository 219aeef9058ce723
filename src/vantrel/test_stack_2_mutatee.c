/* A chain that spins until a timer signal's handler has run; the handler
   starts a chain of its own that stops itself, so the mutator's stack walk
   passes through the signal frame. */
#include <unistd.h>

static int globalVariable2_1 = 0;
static volatile int globalVariable2_2 = 0;

void test_stack_2_func4(void)
{
    globalVariable2_1++;
    stop_process_();
}

void sigalrm_handler(int signum)
{
    (void)signum;
    globalVariable2_1++;
    globalVariable2_2 = 1;
    test_stack_2_func4();
}

void test_stack_2_func3(void)
{
    globalVariable2_1++;
    alarm(1);
    while (globalVariable2_2 == 0)
        ;
}

void test_stack_2_func2(void)
{
    globalVariable2_1++;
    test_stack_2_func3();
}

void test_stack_2_func1(void)
{
    void (*old_handler)(int) = signal(SIGALRM, sigalrm_handler);

    globalVariable2_1++;
    test_stack_2_func2();
    signal(SIGALRM, old_handler);
}

int test_stack_2_mutatee(void)
{
    test_stack_2_func1();
    return 0;
}
