C     Arithmetic operators: the expressions of constants and of
C     the constVar members store their results into the twelve result
C     members.
      SUBROUTINE test1_6f_init_globals
      implicit none
#include "test1_6F_common.h"
      test1_6_globalVariable1 = -559038737
      test1_6_globalVariable2 = -559038737
      test1_6_globalVariable3 = -559038737
      test1_6_globalVariable4 = -559038737
      test1_6_globalVariable5 = -559038737
      test1_6_globalVariable6 = -559038737
      test1_6_globalVariable1a = -559038737
      test1_6_globalVariable2a = -559038737
      test1_6_globalVariable3a = -559038737
      test1_6_globalVariable4a = -559038737
      test1_6_globalVariable5a = -559038737
      test1_6_globalVariable6a = -559038737
      test1_6_constVar0 = 0
      test1_6_constVar1 = 1
      test1_6_constVar2 = 2
      test1_6_constVar3 = 3
      test1_6_constVar4 = 4
      test1_6_constVar5 = 5
      test1_6_constVar6 = 6
      test1_6_constVar7 = 7
      test1_6_constVar9 = 9
      test1_6_constVar10 = 10
      test1_6_constVar60 = 60
      test1_6_constVar64 = 64
      test1_6_constVar66 = 66
      test1_6_constVar67 = 67
      END

      SUBROUTINE test1_6_func1
      implicit none
#include "test1_6F_common.h"
      CALL test1_6_func2
      IF (test1_6_globalVariable1 .EQ. 62 .AND.
     &    test1_6_globalVariable2 .EQ. 63 .AND.
     &    test1_6_globalVariable3 .EQ. 22 .AND.
     &    test1_6_globalVariable4 .EQ. 22 .AND.
     &    test1_6_globalVariable5 .EQ. 30 .AND.
     &    test1_6_globalVariable6 .EQ. 3 .AND.
     &    test1_6_globalVariable1a .EQ. 62 .AND.
     &    test1_6_globalVariable2a .EQ. 63 .AND.
     &    test1_6_globalVariable3a .EQ. 22 .AND.
     &    test1_6_globalVariable4a .EQ. 22 .AND.
     &    test1_6_globalVariable5a .EQ. 30 .AND.
     &    test1_6_globalVariable6a .EQ. 3) THEN
         passedTest = 1
      ELSE
         WRITE (6,*) '**Failed** test #6 (arithmetic operators)'
         IF (test1_6_globalVariable1 .NE. 62) THEN
            WRITE (6,*) '     addition error 60+2 got ',
     &           test1_6_globalVariable1
         ENDIF
         IF (test1_6_globalVariable2 .NE. 63) THEN
            WRITE (6,*) '     subtraction error 64-1 got ',
     &           test1_6_globalVariable2
         ENDIF
         IF (test1_6_globalVariable3 .NE. 22) THEN
            WRITE (6,*) '     division error 66/3 got ',
     &           test1_6_globalVariable3
         ENDIF
         IF (test1_6_globalVariable4 .NE. 22) THEN
            WRITE (6,*) '     division error 67/3 got ',
     &           test1_6_globalVariable4
         ENDIF
         IF (test1_6_globalVariable5 .NE. 30) THEN
            WRITE (6,*) '     mult error 6*5 got ',
     &           test1_6_globalVariable5
         ENDIF
         IF (test1_6_globalVariable6 .NE. 3) THEN
            WRITE (6,*) '     comma error 10,3 got ',
     &           test1_6_globalVariable6
         ENDIF
         IF (test1_6_globalVariable1a .NE. 62) THEN
            WRITE (6,*) '     addition error 60+2 got ',
     &           test1_6_globalVariable1a
         ENDIF
         IF (test1_6_globalVariable2a .NE. 63) THEN
            WRITE (6,*) '     subtraction error 64-1 got ',
     &           test1_6_globalVariable2a
         ENDIF
         IF (test1_6_globalVariable3a .NE. 22) THEN
            WRITE (6,*) '     division error 66/3 got ',
     &           test1_6_globalVariable3a
         ENDIF
         IF (test1_6_globalVariable4a .NE. 22) THEN
            WRITE (6,*) '     division error 67/3 got ',
     &           test1_6_globalVariable4a
         ENDIF
         IF (test1_6_globalVariable5a .NE. 30) THEN
            WRITE (6,*) '     mult error 6*5 got ',
     &           test1_6_globalVariable5a
         ENDIF
         IF (test1_6_globalVariable6a .NE. 3) THEN
            WRITE (6,*) '     comma error 10,3 got ',
     &           test1_6_globalVariable6a
         ENDIF
      ENDIF
      END

      SUBROUTINE test1_6_func2
      implicit none
      INTEGER foo
      foo = 0
      END
