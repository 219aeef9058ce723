/* The program kr_fork_exec's children execute: it ends the process at
   once with the status the parent checks. */
#include <stdlib.h>

int kr_exec_targ_mutatee(void)
{
    exit(4);
}
