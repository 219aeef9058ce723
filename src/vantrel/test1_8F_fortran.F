C     Arguments preserved around an expression snippet: the snippet at
C     the entry of test1_8_func1 stores 676 into test1_8_globalVariable1
C     and must leave the ten arguments as they were.
      SUBROUTINE test1_8f_init_globals
      implicit none
#include "test1_8F_common.h"
      test1_8_globalVariable1 = 1
      END

      SUBROUTINE test1_8_func1(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10)
      implicit none
#include "test1_8F_common.h"
      INTEGER p1, p2, p3, p4, p5, p6, p7, p8, p9, p10
      IF (p1 .EQ. 1 .AND. p2 .EQ. 2 .AND. p3 .EQ. 3 .AND.
     &    p4 .EQ. 4 .AND. p5 .EQ. 5 .AND. p6 .EQ. 6 .AND.
     &    p7 .EQ. 7 .AND. p8 .EQ. 8 .AND. p9 .EQ. 9 .AND.
     &    p10 .EQ. 10) THEN
         passedTest = 1
      ELSE
         WRITE (6,*) '**Failed** test #8 (preserve registers - expr)'
         IF (p1 .NE. 1) THEN
            WRITE (6,*) '    parameter #1 is ', p1, ' not 1'
         ENDIF
         IF (p2 .NE. 2) THEN
            WRITE (6,*) '    parameter #2 is ', p2, ' not 2'
         ENDIF
         IF (p3 .NE. 3) THEN
            WRITE (6,*) '    parameter #3 is ', p3, ' not 3'
         ENDIF
         IF (p4 .NE. 4) THEN
            WRITE (6,*) '    parameter #4 is ', p4, ' not 4'
         ENDIF
         IF (p5 .NE. 5) THEN
            WRITE (6,*) '    parameter #5 is ', p5, ' not 5'
         ENDIF
         IF (p6 .NE. 6) THEN
            WRITE (6,*) '    parameter #6 is ', p6, ' not 6'
         ENDIF
         IF (p7 .NE. 7) THEN
            WRITE (6,*) '    parameter #7 is ', p7, ' not 7'
         ENDIF
         IF (p8 .NE. 8) THEN
            WRITE (6,*) '    parameter #8 is ', p8, ' not 8'
         ENDIF
         IF (p9 .NE. 9) THEN
            WRITE (6,*) '    parameter #9 is ', p9, ' not 9'
         ENDIF
         IF (p10 .NE. 10) THEN
            WRITE (6,*) '    parameter #10 is ', p10, ' not 10'
         ENDIF
      ENDIF
      END
