C     Sequence: the sequence snippet of the mutator stores 42, then 43.
      SUBROUTINE test1_4f_init_globals
      implicit none
#include "test1_4F_common.h"
      test1_4_globalVariable4_1 = 41
      END

      SUBROUTINE test1_4_func1
      implicit none
#include "test1_4F_common.h"
      CALL func4_2
      IF (test1_4_globalVariable4_1 .EQ. 41) THEN
         WRITE (6,*) '**Failed** test #4 (sequence)'
         WRITE (6,*) '    none of the items were executed'
      ELSE IF (test1_4_globalVariable4_1 .EQ. 42) THEN
         WRITE (6,*) '**Failed** test #4 (sequence)'
         WRITE (6,*)
     &        '    first item was the last (or only) one to execute'
      ELSE IF (test1_4_globalVariable4_1 .EQ. 43) THEN
         passedTest = 1
      ENDIF
      END

      SUBROUTINE func4_2
      implicit none
      INTEGER integerfoo
      integerfoo = 0
      END
