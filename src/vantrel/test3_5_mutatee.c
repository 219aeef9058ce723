/* Ends the process by SIGABRT, with the core-file size limited to 0 so
   that no core file is left. */

#include <stdlib.h>
#include <sys/resource.h>

int test3_5_mutatee(void)
{
    struct rlimit limit;

    if (debugPrint) {
        puts("Mutatee aborting.");
        fflush(stdout);         /* abort does not flush */
    }
    limit.rlim_cur = 0;
    limit.rlim_max = 0;
    setrlimit(RLIMIT_CORE, &limit);     /* aborts whatever the result */
    abort();
}
