/* The program test4_4's child becomes: calls test4_4_func2 and ends with
   its own identifier as the status.  test4_4_func4 is only for the mutator
   to call. */

#include <stdlib.h>
#include <unistd.h>

int test4_4_global1 = 0;

void test4_4_func2(void);
void test4_4_func4(void);

void test4_4_func2(void)
{
    if (debugPrint)
        puts("in test4b test4_4_func2");
}

void test4_4_func4(void)
{
    if (debugPrint)
        puts("in test4b test4_4_func4");
    test4_4_global1 = 4000003;
}

int test4_4b_mutatee(void)
{
    if (debugPrint)
        puts("in test4b func4_1");
    test4_4_func2();
    exit(getpid());
}
