C     Call with integer and text arguments: the mutator inserts into
C     test1_2_func2_1 a call of test1_2_call2_1 with 1, 2 and a text.
      SUBROUTINE test1_2f_init_globals
      implicit none
#include "test1_2F_common.h"
      END

      SUBROUTINE test1_2_func2_1
      implicit none
      INTEGER integerfoo
      integerfoo = 0
      END

C     Texts compare as Fortran compares them: trailing blanks do not count.
      SUBROUTINE test1_2_call2_1(arg1, arg2, arg3)
      implicit none
#include "test1_2F_common.h"
      INTEGER arg1, arg2
      CHARACTER*(*) arg3
      IF (arg1 .EQ. 1 .AND. arg2 .EQ. 2 .AND.
     &    arg3 .EQ. 'testString2_1') THEN
         passedTest = 1
      ELSE
         WRITE (6,*) '**Failed** test #2 (four parameter function)'
         IF (arg1 .NE. 1) THEN
            WRITE (6,*) '	arg1 = ', arg1, ', should be 1'
         ENDIF
         IF (arg2 .NE. 2) THEN
            WRITE (6,*) '	arg2 = ', arg2, ', should be 2'
         ENDIF
         IF (arg3 .NE. 'testString2_1') THEN
            WRITE (6,*) '	arg3 = ', arg3,
     &           ', should be "testString2_1"'
         ENDIF
      ENDIF
      END
