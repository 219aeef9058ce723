/* Trampoline guard off: both nested calls must run, so globalVariable32_4
   must end at 3.  Defines globalVariable32_1 .. globalVariable32_4
   (file-static), test1_32_func2, test1_32_func3, test1_32_func4 (int) and
   test1_32_mutatee. */

#define GUARD_N 32
#define GUARD_EXPECTED 3
#define GUARD_DESC "recursive base tramp guard"
#include "tramp_guard_test.h"
