/* Stops once by itself, then builds test_stack_2's chain through a timer
   signal's handler, whose own chain ends without a stop; a second stop
   comes only from test_stack_4_func4, which nothing here calls: the
   mutator inserts a call of it, for a walk through the inserted code and,
   from the handler's chain, the signal frame. */
#include <unistd.h>

static int globalVariable4_1 = 0;
static volatile int globalVariable4_2 = 0;

void test_stack_4_func4(void)
{
    stop_process_();
}

void test_stack_4_func5(void)
{
    globalVariable4_1++;
}

void test_stack_4_sigalrm_handler(int signum)
{
    (void)signum;
    globalVariable4_1++;
    globalVariable4_2 = 1;
    test_stack_4_func5();
}

void test_stack_4_func3(void)
{
    globalVariable4_1++;
    alarm(1);
    while (globalVariable4_2 == 0)
        ;
}

void test_stack_4_func2(void)
{
    globalVariable4_1++;
    test_stack_4_func3();
}

void test_stack_4_func1(void)
{
    void (*old_handler)(int);

    stop_process_();
    old_handler = signal(SIGALRM, test_stack_4_sigalrm_handler);
    globalVariable4_1++;
    test_stack_4_func2();
    signal(SIGALRM, old_handler);
}

int test_stack_4_mutatee(void)
{
    test_stack_4_func1();
    return 0;
}
