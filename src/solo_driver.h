/* The test table that the driver walks; defined by the wrapper (solo) or by
   the generated group table. */
#ifndef SOLO_DRIVER_H
#define SOLO_DRIVER_H

#include "mutatee_call_info.h"

#ifdef __cplusplus
extern "C" {
#endif

extern mutatee_call_info_t mutatee_funcs[];
extern int runTest[];
extern int passedTest[];

#ifdef __cplusplus
}
#endif

#endif
