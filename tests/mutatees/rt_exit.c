/* Group row that ends the process itself. */
#include <stdlib.h>

int rt_exit_mutatee(void)
{
    logerror("rt_exit ends the process\n");
    flushOutputLog();
    flushErrorLog();
    exit(7);
}
