C     One-time code: during the first self-stop the mutator runs
C     test1_19_call1, during the second test1_19_call2.
      SUBROUTINE test1_19f_init_globals
      implicit none
#include "test1_19F_common.h"
      globalVariable19_1 = -559038737
      globalVariable19_2 = -559038737
      END

      SUBROUTINE func19_1
      implicit none
#include "test1_19F_common.h"
      LOGICAL failed
      failed = .FALSE.
      CALL stop_process
      IF (globalVariable19_1 .NE. 1900100) THEN
         WRITE (6,*) '**Failed test #19 (oneTimeCode)'
         WRITE (6,*) '     globalVariable19_1 contained ',
     &        globalVariable19_1, ', not 1900100 as expected'
         failed = .TRUE.
      ENDIF
      CALL stop_process
      IF (globalVariable19_2 .NE. 1900200) THEN
         WRITE (6,*) '**Failed test #19 (oneTimeCode)'
         WRITE (6,*) '     globalVariable19_2 contained ',
     &        globalVariable19_2, ', not 1900200 as expected'
      ELSE IF (.NOT. failed) THEN
         passedTest = 1
      ENDIF
      END

      SUBROUTINE test1_19_call1
      implicit none
#include "test1_19F_common.h"
      globalVariable19_1 = 1900100
      END

      SUBROUTINE test1_19_call2
      implicit none
#include "test1_19F_common.h"
      globalVariable19_2 = 1900200
      END
