/* The mutator counts the calls of call7_2 (ten) before the program sleeps;
   the verdict is the mutator's. */
#include <unistd.h>

volatile int test_callback_2_idle = 0;

int call7_2(int x);
int test_callback_2_call1(void);
void func7_1(void);

/* x plus the sum of 0 .. 4094. */
int call7_2(int x)
{
    int i;
    int y = x;

    for (i = 0; i < 4095; i++)
        y += i;
    return y;
}

int test_callback_2_call1(void)
{
    int x = 0, z = 0, i;

    for (i = 0; i < 10; i++)
        z += call7_2(x);
    return z;
}

void func7_1(void)
{
    int x;

    x = test_callback_2_call1();
    (void)x;
    sleep(5);
}

int test_callback_2_mutatee(void)
{
    func7_1();
    return 0;
}
