C     Replace and remove calls: in test1_14_func1 the mutator replaces
C     the call of test1_14_func2 by one of test1_14_call1, removes the call
C     of test1_14_func3 and replaces the call of test1_14_func4.
      SUBROUTINE test1_14f_init_globals
      implicit none
#include "test1_14F_common.h"
      globalVariable14_1 = 0
      globalVariable14_2 = 0
      globalVariable14_3 = 0
      END

      SUBROUTINE test1_14_func1
      implicit none
#include "test1_14F_common.h"
      INTEGER kludge
      kludge = 1
      CALL test1_14_func2
      CALL test1_14_func3
      CALL test1_14_func4(globalVariable14_3)
      IF (globalVariable14_1 .EQ. 1 .AND. globalVariable14_2 .EQ. 0
     &    .AND. globalVariable14_3 .EQ. 2) THEN
         passedTest = 1
      ELSE
         WRITE (6,*) '**Failed test #14 (replace/remove function call)'
         IF (globalVariable14_1 .NE. 1) THEN
            WRITE (6,*) '     call to test1_14_func2() was not replaced'
         ENDIF
         IF (globalVariable14_2 .NE. 0) THEN
            WRITE (6,*) '     call to test1_14_func3() was not removed'
         ENDIF
         IF (globalVariable14_3 .NE. 2) THEN
            WRITE (6,*) '     call to test1_14_func4() was not replaced'
         ENDIF
      ENDIF
      END

      SUBROUTINE test1_14_func2
      implicit none
#include "test1_14F_common.h"
      globalVariable14_1 = 2
      END

      SUBROUTINE test1_14_func3
      implicit none
#include "test1_14F_common.h"
      globalVariable14_2 = 1
      END

      SUBROUTINE test1_14_func4(p1)
      implicit none
      INTEGER p1
      p1 = 3
      END

      SUBROUTINE test1_14_call1
      implicit none
#include "test1_14F_common.h"
      globalVariable14_1 = 1
      END
