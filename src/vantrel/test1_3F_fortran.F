C     Passing variables: the mutator inserts into test1_3_func3_1 a call
C     of test1_3_call3_1 with the common member (31) and 32.
      SUBROUTINE test1_3f_init_globals
      implicit none
#include "test1_3F_common.h"
      test1_3_globalVariable3_1 = 31
      END

      SUBROUTINE test1_3_func3_1
      implicit none
      INTEGER integerfoo
      integerfoo = 0
      END

      SUBROUTINE test1_3_call3_1(arg1, arg2)
      implicit none
#include "test1_3F_common.h"
      INTEGER arg1, arg2
      IF (arg1 .EQ. 31 .AND. arg2 .EQ. 32) THEN
         passedTest = 1
      ELSE
         WRITE (6,*)
     &        '**Failed** test #3 (passing Variables to functions)'
         WRITE (6,*) '	arg1 = ', arg1, ', should be 31'
         WRITE (6,*) '	arg2 = ', arg2, ', should be 32'
      ENDIF
      END
