C     Insert, then remove, across a self-stop: the call of test1_12_call1
C     that the mutator inserts into test1_12_func2 runs in the first call
C     only; during the stop the mutator removes it.
      SUBROUTINE init_globals
      implicit none
#include "test1_12F_common.h"
      globalVariable12_1 = 0
      END

      SUBROUTINE func12_1
      implicit none
#include "test1_12F_common.h"
      CALL test1_12_func2
      CALL stop_process
      CALL test1_12_func2
      IF (globalVariable12_1 .EQ. 1) THEN
         passedTest = 1
      ELSE
         WRITE (6,*) '**Failed test #12 (insert/remove and malloc/free)'
         WRITE (6,*) 'TARVO: #12 failed because globalVariable12_1 = ',
     &        globalVariable12_1
      ENDIF
      END

      SUBROUTINE test1_12_func2
      implicit none
      INTEGER integerfoo
      integerfoo = 0
      END

      SUBROUTINE test1_12_call1
      implicit none
#include "test1_12F_common.h"
      globalVariable12_1 = globalVariable12_1 + 1
      END
