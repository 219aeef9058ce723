C     Arguments preserved around a call snippet: the call of
C     test1_9_call1 inserted at the entry of test1_9_func1 must leave its
C     ten arguments as they were.  A failed inserted call is remembered
C     outside the common block of the test.
      SUBROUTINE test1_9_func1(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10)
      implicit none
#include "test1_9F_common.h"
      INTEGER call9failed
      COMMON /test1_9f_state/ call9failed
      INTEGER p1, p2, p3, p4, p5, p6, p7, p8, p9, p10
      IF (call9failed .NE. 0) RETURN
      IF (p1 .EQ. 1 .AND. p2 .EQ. 2 .AND. p3 .EQ. 3 .AND.
     &    p4 .EQ. 4 .AND. p5 .EQ. 5 .AND. p6 .EQ. 6 .AND.
     &    p7 .EQ. 7 .AND. p8 .EQ. 8 .AND. p9 .EQ. 9 .AND.
     &    p10 .EQ. 10) THEN
         passedTest = 1
      ELSE
         WRITE (6,*) '**Failed** test #9 (preserve registers - '
     &      // 'funcCall)'
         IF (p1 .NE. 1) THEN
            WRITE (6,*) '	parameter #1 is ', p1, ' not 1'
         ENDIF
         IF (p2 .NE. 2) THEN
            WRITE (6,*) '	parameter #2 is ', p2, ' not 2'
         ENDIF
         IF (p3 .NE. 3) THEN
            WRITE (6,*) '	parameter #3 is ', p3, ' not 3'
         ENDIF
         IF (p4 .NE. 4) THEN
            WRITE (6,*) '	parameter #4 is ', p4, ' not 4'
         ENDIF
         IF (p5 .NE. 5) THEN
            WRITE (6,*) '	parameter #5 is ', p5, ' not 5'
         ENDIF
         IF (p6 .NE. 6) THEN
            WRITE (6,*) '	parameter #6 is ', p6, ' not 6'
         ENDIF
         IF (p7 .NE. 7) THEN
            WRITE (6,*) '	parameter #7 is ', p7, ' not 7'
         ENDIF
         IF (p8 .NE. 8) THEN
            WRITE (6,*) '	parameter #8 is ', p8, ' not 8'
         ENDIF
         IF (p9 .NE. 9) THEN
            WRITE (6,*) '	parameter #9 is ', p9, ' not 9'
         ENDIF
         IF (p10 .NE. 10) THEN
            WRITE (6,*) '	parameter #10 is ', p10, ' not 10'
         ENDIF
      ENDIF
      END

      SUBROUTINE test1_9_call1(p1, p2, p3, p4, p5)
      implicit none
      INTEGER call9failed
      COMMON /test1_9f_state/ call9failed
      INTEGER p1, p2, p3, p4, p5
      INTEGER x
      x = p1 + p2 + p3 + p4 + p5
      IF (x .NE. 465) THEN
         WRITE (6,*) '**Failed** test #9 (preserve registers - '
     &        // 'funcCall)'
         IF (p1 .NE. 91) THEN
            WRITE (6,*) '	call9_1 parameter 1 is ', p1,
     &           ' not 91'
         ENDIF
         IF (p2 .NE. 92) THEN
            WRITE (6,*) '	call9_1 parameter 2 is ', p2,
     &           ' not 92'
         ENDIF
         IF (p3 .NE. 93) THEN
            WRITE (6,*) '	call9_1 parameter 3 is ', p3,
     &           ' not 93'
         ENDIF
         IF (p4 .NE. 94) THEN
            WRITE (6,*) '	call9_1 parameter 4 is ', p4,
     &           ' not 94'
         ENDIF
         IF (p5 .NE. 95) THEN
            WRITE (6,*) '	call9_1 parameter 5 is ', p5,
     &           ' not 95'
         ENDIF
         call9failed = 1
      ENDIF
      END
