/* kr_terminate under the name kr_terminate_stopped: the mutator stops the
   spinning process before it terminates it. */
#include "kr_terminate_mutatee.c"

int kr_terminate_stopped_mutatee(void)
{
    return kr_terminate_mutatee();
}
