/* Sleeps a second at a time until something ends the process. */

#include <unistd.h>

int test3_6_mutatee(void)
{
    if (debugPrint) {
        puts("Mutatee spinning.");
        fflush(stdout);         /* the process never reaches exit */
    }
    for (;;)
        sleep(1);
}
