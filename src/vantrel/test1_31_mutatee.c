/* Trampoline guard in force: neither nested call may run, so
   globalVariable31_4 must stay 0.  Defines globalVariable31_1 ..
   globalVariable31_4 (file-static), test1_31_func2, test1_31_func3,
   test1_31_func4 (int) and test1_31_mutatee. */

#define GUARD_N 31
#define GUARD_EXPECTED 0
#define GUARD_DESC "non-recursive base tramp guard"
#include "tramp_guard_test.h"
