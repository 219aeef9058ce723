C     Unary operators: the snippets in test1_25_call1 copy
C     test1_25_globalVariable1 into test1_25_globalVariable3 and store the
C     negations of test1_25_globalVariable4 and test1_25_globalVariable6
C     into test1_25_globalVariable5 and test1_25_globalVariable7.
      SUBROUTINE test1_25f_init_globals
      implicit none
#include "test1_25F_common.h"
      END

      SUBROUTINE func25_1
      implicit none
#include "test1_25F_common.h"
      LOGICAL passed
      passed = .TRUE.
      test1_25_globalVariable1 = 25000001
      test1_25_globalVariable3 = 25000003
      test1_25_globalVariable4 = 25000004
      test1_25_globalVariable5 = 25000005
      test1_25_globalVariable6 = -25000006
      test1_25_globalVariable7 = 25000007
      CALL test1_25_call1
      IF (test1_25_globalVariable3 .NE. test1_25_globalVariable1) THEN
         IF (passed) THEN
            WRITE (6,*) '**Failed** test #25 (unary operators)'
         ENDIF
         passed = .FALSE.
         WRITE (6,*) '    test1_25_globalVariable3 = ',
     &        test1_25_globalVariable3, ', not ',
     &        test1_25_globalVariable1
      ENDIF
      IF (test1_25_globalVariable5 .NE. -test1_25_globalVariable4) THEN
         IF (passed) THEN
            WRITE (6,*) '**Failed** test #25 (unary operators)'
         ENDIF
         passed = .FALSE.
         WRITE (6,*) '    test1_25_globalVariable5 = ',
     &        test1_25_globalVariable5, ', not ',
     &        -test1_25_globalVariable4
      ENDIF
      IF (test1_25_globalVariable7 .NE. -test1_25_globalVariable6) THEN
         IF (passed) THEN
            WRITE (6,*) '**Failed** test #25 (unary operators)'
         ENDIF
         passed = .FALSE.
         WRITE (6,*) '    test1_25_globalVariable7 = ',
     &        test1_25_globalVariable7, ', not ',
     &        -test1_25_globalVariable6
      ENDIF
      IF (passed) THEN
         passedTest = 1
      ENDIF
      END

      SUBROUTINE test1_25_call1
      implicit none
      INTEGER place
      place = 23
      END
