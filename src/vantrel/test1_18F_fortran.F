C     Read and write a value: the mutator writes 17 into
C     test1_18_globalVariable1.
      SUBROUTINE test1_18f_init_globals
      implicit none
#include "test1_18F_common.h"
      kludge = 1
      END

      SUBROUTINE test1_18_func1
      implicit none
#include "test1_18F_common.h"
      IF (test1_18_globalVariable1 .EQ. 17) THEN
         passedTest = 1
      ELSE
         WRITE (6,*)
     &        '**Failed test #18 (read/write a value in the mutatee)'
         IF (test1_18_globalVariable1 .EQ. 42) THEN
            WRITE (6,*)
     &           '    test1_18_globalVariable1 still contains 42 (',
     &           ' probably it was not written to)'
         ELSE
            WRITE (6,*) '    test1_18_globalVariable1 contained ',
     &           test1_18_globalVariable1, ', not 17 as expected'
         ENDIF
      ENDIF
      END
