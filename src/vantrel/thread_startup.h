/* The start-up wait of the attach-time thread tests: passes over the
   workers' threads_running entries first to last-1, sleeping one second
   at the first entry still 0, until a pass finds them all set.  A macro,
   so that the loop and its locals (index, all_set) stay in the entry
   function's frame, where the mutator finds them. */
#ifndef THREAD_STARTUP_H
#define THREAD_STARTUP_H

#include <unistd.h>

#define WAIT_UNTIL_RUNNING(running, first, last, index, all_set) \
    do {                                                         \
        all_set = 1;                                             \
        for (index = (first); index < (last); index++) {         \
            if (!(running)[index]) {                             \
                all_set = 0;                                     \
                sleep(1);                                        \
                break;                                           \
            }                                                    \
        }                                                        \
    } while (!all_set)

#endif
