C     Four kinds of point: test1_11_func1 moves the position 0 (entry),
C     1 (before the call of test1_11_func2), 2 (after it), 3 (exit); the
C     call inserted at each point records whether it saw the position of
C     that point, and the exit call judges.
      SUBROUTINE test1_11f_init_globals
      implicit none
#include "test1_11F_common.h"
      globalVariable11_1 = 0
      globalVariable11_2 = 0
      globalVariable11_3 = 0
      globalVariable11_4 = 0
      globalVariable11_5 = 0
      END

      SUBROUTINE test1_11_func1
      implicit none
#include "test1_11F_common.h"
      globalVariable11_1 = 1
      CALL test1_11_func2
      globalVariable11_1 = 3
      END

      SUBROUTINE test1_11_func2
      implicit none
#include "test1_11F_common.h"
      globalVariable11_1 = 2
      END

      SUBROUTINE test1_11_call1
      implicit none
#include "test1_11F_common.h"
      IF (globalVariable11_1 .EQ. 0) THEN
         globalVariable11_2 = 1
      ENDIF
      END

      SUBROUTINE test1_11_call2
      implicit none
#include "test1_11F_common.h"
      IF (globalVariable11_1 .EQ. 1) THEN
         globalVariable11_3 = 1
      ENDIF
      END

      SUBROUTINE test1_11_call3
      implicit none
#include "test1_11F_common.h"
      IF (globalVariable11_1 .EQ. 2) THEN
         globalVariable11_4 = 1
      ENDIF
      END

      SUBROUTINE test1_11_call4
      implicit none
#include "test1_11F_common.h"
      IF (globalVariable11_1 .EQ. 3) THEN
         globalVariable11_5 = 1
      ENDIF
      IF (globalVariable11_2 .NE. 0 .AND. globalVariable11_3 .NE. 0
     &    .AND. globalVariable11_4 .NE. 0
     &    .AND. globalVariable11_5 .NE. 0) THEN
         passedTest = 1
      ELSE
         WRITE (6,*) '**Failed test #11 (snippets at entry,exit,call)'
         IF (globalVariable11_2 .EQ. 0) THEN
            WRITE (6,*)
     &           '     entry snippet not called at the correct time'
         ENDIF
         IF (globalVariable11_3 .EQ. 0) THEN
            WRITE (6,*)
     &           '     pre call snippet not called at the correct time'
         ENDIF
         IF (globalVariable11_4 .EQ. 0) THEN
            WRITE (6,*)
     &           '     post call snippet not called at the correct time'
         ENDIF
         IF (globalVariable11_5 .EQ. 0) THEN
            WRITE (6,*)
     &           '     exit snippet not called at the correct time'
         ENDIF
      ENDIF
      END
