C     Zero-argument call: the mutator inserts a call of test1_1_call1_1
C     that has run once func1_2 has returned.
      SUBROUTINE test1_1f_init_globals
      implicit none
#include "test1_1F_common.h"
      test1_1F_global1 = 69
      END

      SUBROUTINE test1_1_func1_1
      implicit none
#include "test1_1F_common.h"
      CALL func1_2
      IF (test1_1F_global1 .EQ. 11) THEN
         passedTest = 1
      ELSE
         WRITE (6,*) '**Failed** test #1 (zero arg function call)'
      ENDIF
      END

      SUBROUTINE func1_2
      implicit none
      INTEGER integerfoo
      integerfoo = 0
      END

      SUBROUTINE test1_1_call1_1
      implicit none
#include "test1_1F_common.h"
      test1_1F_global1 = 11
      END
