/* Stores 1000001 into test4_1_global1 and ends the process with its own
   identifier as the status. */

#include <stdlib.h>
#include <unistd.h>

unsigned int test4_1_global1 = 0xdeadbeef;

int test4_1_mutatee(void)
{
    test4_1_global1 = 1000001;
    exit(getpid());
}
