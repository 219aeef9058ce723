C     Trampoline guard: the instrumentation of test1_31_func2 calls
C     test1_31_func3, whose own instrumentation calls test1_31_func4
C     with 1 before and 2 after it; globalVariable31_4 sums the nested
C     calls that ran.
      SUBROUTINE test1_31f_init_globals
      implicit none
#include "test1_31F_common.h"
      globalVariable31_1 = 0
      globalVariable31_2 = 0
      globalVariable31_3 = 0
      globalVariable31_4 = 0
      END

      INTEGER FUNCTION test1_31_func1()
      implicit none
#include "test1_31F_common.h"
      globalVariable31_1 = 0
      globalVariable31_2 = 0
      globalVariable31_3 = 0
      globalVariable31_4 = 0
      CALL test1_31_func2
      test1_31_func1 = 0
      IF (globalVariable31_3 .NE. 1) THEN
         WRITE (6,*) '**Failed** test #31 (non-recursive base tramp '
     &      // 'guard)'
         WRITE (6,*) '    globalVariable31_3 = ', globalVariable31_3,
     &        ', should be 1 (no instrumentation got exectued?)'
      ELSE IF (globalVariable31_4 .EQ. 0) THEN
         passedTest = 1
         test1_31_func1 = 1
      ELSE
         WRITE (6,*) '**Failed** test #31 (non-recursive base tramp '
     &      // 'guard)'
         WRITE (6,*) '    globalVariable31_4 = ', globalVariable31_4,
     &        ', should be 0.'
         IF (globalVariable31_4 .EQ. 1) THEN
            WRITE (6,*) '    Pre-instr recursive guard does not work.'
         ELSE IF (globalVariable31_4 .EQ. 2) THEN
            WRITE (6,*) '    Post-instr recursive guard does not work.'
         ELSE IF (globalVariable31_4 .EQ. 3) THEN
            WRITE (6,*) '    None of the recursive guards work.'
         ELSE
            WRITE (6,*) '    Something is really wrong.'
         ENDIF
      ENDIF
      END

      SUBROUTINE test1_31_func2
      implicit none
#include "test1_31F_common.h"
      globalVariable31_2 = 1
      END

      SUBROUTINE test1_31_func3
      implicit none
#include "test1_31F_common.h"
      globalVariable31_3 = 1
      END

      SUBROUTINE test1_31_func4(value)
      implicit none
#include "test1_31F_common.h"
      INTEGER value
      IF (value .EQ. 0) THEN
         WRITE (6,*) 'test1_31_func4 called with calue = 0 !'
      ENDIF
      globalVariable31_4 = globalVariable31_4 + value
      END
