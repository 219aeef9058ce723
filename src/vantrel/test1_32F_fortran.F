C     Trampoline guard: the instrumentation of test1_32_func2 calls
C     test1_32_func3, whose own instrumentation calls test1_32_func4
C     with 1 before and 2 after it; globalVariable32_4 sums the nested
C     calls that ran.
      SUBROUTINE test1_32f_init_globals
      implicit none
#include "test1_32F_common.h"
      globalVariable32_1 = 0
      globalVariable32_2 = 0
      globalVariable32_3 = 0
      globalVariable32_4 = 0
      END

      INTEGER FUNCTION test1_32_func1()
      implicit none
#include "test1_32F_common.h"
      globalVariable32_1 = 0
      globalVariable32_2 = 0
      globalVariable32_3 = 0
      globalVariable32_4 = 0
      CALL test1_32_func2
      test1_32_func1 = 0
      IF (globalVariable32_3 .NE. 1) THEN
         WRITE (6,*) '**Failed** test #32 (recursive base tramp guard)'
         WRITE (6,*) '    globalVariable32_3 = ', globalVariable32_3,
     &        ', should be 1 (no instrumentation got executed?)'
      ELSE IF (globalVariable32_4 .EQ. 3) THEN
         passedTest = 1
         test1_32_func1 = 1
      ELSE
         WRITE (6,*) '**Failed** test #32 (recursive base tramp guard)'
         WRITE (6,*) '    globalVariable32_4 = ', globalVariable32_4,
     &        ', should be 3.'
         IF (globalVariable32_4 .EQ. 0) THEN
            WRITE (6,*) '    Recursive guard works fine.'
         ELSE IF (globalVariable32_4 .EQ. 1) THEN
            WRITE (6,*) '    Pre-instr recursive guard does not work.'
         ELSE IF (globalVariable32_4 .EQ. 2) THEN
            WRITE (6,*) '    Post-instr recursive guard does not work.'
         ELSE
            WRITE (6,*) '    Something is really wrong.'
         ENDIF
      ENDIF
      END

      SUBROUTINE test1_32_func2
      implicit none
#include "test1_32F_common.h"
      globalVariable32_2 = 1
      END

      SUBROUTINE test1_32_func3
      implicit none
#include "test1_32F_common.h"
      globalVariable32_3 = 1
      END

      SUBROUTINE test1_32_func4(value)
      implicit none
#include "test1_32F_common.h"
      INTEGER value
      IF (value .EQ. 0) THEN
         WRITE (6,*) 'test1_32_func4 called with value = 0 !'
      ENDIF
      globalVariable32_4 = globalVariable32_4 + value
      END
