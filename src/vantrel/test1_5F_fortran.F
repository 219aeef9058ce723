C     If without else: the false condition must not store 52 into
C     test1_5_globalVariable5_1, the true one must store 53 into
C     test1_5_globalVariable5_2.
      SUBROUTINE test1_5f_init_globals
      implicit none
#include "test1_5F_common.h"
      test1_5_globalVariable5_1 = 51
      test1_5_globalVariable5_2 = 51
      END

      SUBROUTINE test1_5_func1
      implicit none
#include "test1_5F_common.h"
      CALL test1_5_func2
      IF (test1_5_globalVariable5_1 .EQ. 51 .AND.
     &    test1_5_globalVariable5_2 .EQ. 53) THEN
         passedTest = 1
      ELSE
         WRITE (6,*) '**Failed** test #5 (if w.o. else)'
         IF (test1_5_globalVariable5_1 .NE. 51) THEN
            WRITE (6,*) '      condition executed for false'
            WRITE (6,*) '		globalVariable5_1 = ',
     &           test1_5_globalVariable5_1
         ENDIF
         IF (test1_5_globalVariable5_2 .NE. 53) THEN
            WRITE (6,*) '      condition not executed for true'
            WRITE (6,*) '		globalVariable5_2 = ',
     &           test1_5_globalVariable5_2
         ENDIF
      ENDIF
      END

      SUBROUTINE test1_5_func2
      implicit none
      INTEGER integerfoo
      integerfoo = 0
      END
