C     Loop information: the mutator examines the loops of test1_34_func2,
C     which nothing in the mutatee calls; the test always passes.
      SUBROUTINE test1_34_func1
      implicit none
#include "test1_34F_common.h"
      passedTest = 1
      END

C     Four loops: an outer counted loop holding a counted loop (which holds
C     a loop tested before its body) and then a loop tested after its
C     body, written with labels since Fortran has no keyword for it.
      SUBROUTINE test1_34_func2
      implicit none
      INTEGER kludge, i, j, k
      kludge = 1
      DO i = 0, 9
         WRITE (6,*) 'i = ', i
         DO j = 0, 9
            WRITE (6,*) 'j = ', j
            k = 0
   10       IF (k .LE. 9) THEN
               WRITE (6,*) 'k = ', k
               k = k + 1
               GOTO 10
            ENDIF
         ENDDO
   20    j = j + 1
         WRITE (6,*) 'j = ', j
         IF (j .LE. 9) GOTO 20
      ENDDO
      END
