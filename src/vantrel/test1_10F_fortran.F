C     Insertion order: the mutator inserts calls of test1_10_call1, call2
C     and call3 at the entry of test1_10_func1.  Each advances the turn
C     counter globalVariable10_4 only in its own turn.
      SUBROUTINE test1_10f_init_globals
      implicit none
#include "test1_10F_common.h"
      globalVariable10_1 = 0
      globalVariable10_2 = 0
      globalVariable10_3 = 0
      globalVariable10_4 = 0
      END

      SUBROUTINE test1_10_func1
      implicit none
#include "test1_10F_common.h"
      IF (globalVariable10_1 .EQ. 1 .AND. globalVariable10_2 .EQ. 1
     &    .AND. globalVariable10_3 .EQ. 1
     &    .AND. globalVariable10_4 .EQ. 3) THEN
         passedTest = 1
      ELSE
         WRITE (6,*) '**Failed test #10 (insert snippet order)'
         IF (globalVariable10_1 .NE. 1) THEN
            WRITE (6,*) '     call10_1 was not called first'
         ENDIF
         IF (globalVariable10_2 .NE. 1) THEN
            WRITE (6,*) '     call10_2 was not called second'
         ENDIF
         IF (globalVariable10_3 .NE. 1) THEN
            WRITE (6,*) '     call10_3 was not called third'
         ENDIF
      ENDIF
      END

      SUBROUTINE test1_10_call1
      implicit none
#include "test1_10F_common.h"
      IF (globalVariable10_4 .EQ. 0) THEN
         globalVariable10_4 = 1
         globalVariable10_1 = 1
      ENDIF
      END

      SUBROUTINE test1_10_call2
      implicit none
#include "test1_10F_common.h"
      IF (globalVariable10_4 .EQ. 1) THEN
         globalVariable10_4 = 2
         globalVariable10_2 = 1
      ENDIF
      END

      SUBROUTINE test1_10_call3
      implicit none
#include "test1_10F_common.h"
      IF (globalVariable10_4 .EQ. 2) THEN
         globalVariable10_4 = 3
         globalVariable10_3 = 1
      ENDIF
      END
