C     Return values survive inserted calls: the mutator inserts calls of
C     test1_17_call1 and test1_17_call2 at the exits of test1_17_func2
C     and test1_17_func4; their callers must still get their values.
      SUBROUTINE test1_17f_init_globals
      implicit none
#include "test1_17F_common.h"
      globalVariable17_1 = 0
      globalVariable17_2 = 0
      END

      SUBROUTINE test1_17_func1
      implicit none
#include "test1_17F_common.h"
      INTEGER test1_17_func2
      INTEGER ret17_1
      ret17_1 = test1_17_func2()
      CALL test1_17_func3
      IF (ret17_1 .EQ. 1700100 .AND. globalVariable17_1 .EQ. 1700200
     &    .AND. globalVariable17_2 .EQ. 1701000) THEN
         passedTest = 1
      ELSE
         WRITE (6,*)
     &        '**Failed** test case #17 (return values from func',
     &        ' calls)'
         IF (ret17_1 .NE. 1700100) THEN
            WRITE (6,*) '  return value was ', ret17_1, ', not 1700100'
         ENDIF
         IF (globalVariable17_1 .NE. 1700200) THEN
            WRITE (6,*) '  return value was ', globalVariable17_1,
     &           ', not 1700200'
         ENDIF
         IF (globalVariable17_2 .NE. 1701000) THEN
            WRITE (6,*) '  function test1_17_call2 was not inserted'
         ENDIF
      ENDIF
      END

      INTEGER FUNCTION test1_17_func2()
      implicit none
      test1_17_func2 = 1700100
      END

      SUBROUTINE test1_17_func3
      implicit none
#include "test1_17F_common.h"
      INTEGER test1_17_func4
      globalVariable17_1 = test1_17_func4()
      END

      INTEGER FUNCTION test1_17_func4()
      implicit none
      test1_17_func4 = 1700200
      END

C     Both call routines give five times the argument, by a chain of
C     steps of their own locals (test1_17F_chain.h).
      INTEGER FUNCTION test1_17_call1(p1)
      implicit none
      INTEGER p1
      INTEGER a1, a2, a3, a4, a5, a6, a7
#include "test1_17F_chain.h"
      test1_17_call1 = a7
      END

      INTEGER FUNCTION test1_17_call2(p1)
      implicit none
#include "test1_17F_common.h"
      INTEGER p1
      INTEGER a1, a2, a3, a4, a5, a6, a7
#include "test1_17F_chain.h"
      globalVariable17_2 = 1701000
      test1_17_call2 = a7
      END
