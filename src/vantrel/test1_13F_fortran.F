C     Parameter and return-value expressions: the mutator passes
C     the parameters of test1_13_func1 to test1_13_call1 at its entry and
C     the return value of test1_13_func2 to test1_13_call2 at its exit; each
C     sets bits of globalVariable13_1 for the values it finds right.
      SUBROUTINE test1_13f_init_globals
      implicit none
#include "test1_13F_common.h"
      globalVariable13_1 = 0
      END

      SUBROUTINE test1_13_func1(p1, p2, p3, p4, p5)
      implicit none
#include "test1_13F_common.h"
      INTEGER p1, p2, p3, p4, p5
      INTEGER test1_13_func2
      INTEGER unused
      unused = test1_13_func2()
      IF (p1 .EQ. 131 .AND. p2 .EQ. 132 .AND. p3 .EQ. 133 .AND.
     &    p4 .EQ. 134 .AND. p5 .EQ. 135 .AND.
     &    globalVariable13_1 .EQ. 63) THEN
         passedTest = 1
      ELSE
         WRITE (6,*) '**Failed test#13 (paramExpr,retExpr,nullExpr)'
         WRITE (6,*) 'globalVariable13_1 = ', globalVariable13_1
         IF (p1 .NE. 131) THEN
            WRITE (6,*) '  parameter 1 is ', p1, ', not 131'
         ENDIF
         IF (p2 .NE. 132) THEN
            WRITE (6,*) '  parameter 2 is ', p2, ', not 132'
         ENDIF
         IF (p3 .NE. 133) THEN
            WRITE (6,*) '  parameter 3 is ', p3, ', not 133'
         ENDIF
         IF (p4 .NE. 134) THEN
            WRITE (6,*) '  parameter 4 is ', p4, ', not 134'
         ENDIF
         IF (p5 .NE. 135) THEN
            WRITE (6,*) '  parameter 5 is ', p5, ', not 135'
         ENDIF
         IF (IAND(globalVariable13_1, 1) .EQ. 0) THEN
            WRITE (6,*) '    passed param a1 wrong'
         ENDIF
         IF (IAND(globalVariable13_1, 2) .EQ. 0) THEN
            WRITE (6,*) '    passed param a2 wrong'
         ENDIF
         IF (IAND(globalVariable13_1, 4) .EQ. 0) THEN
            WRITE (6,*) '    passed param a3 wrong'
         ENDIF
         IF (IAND(globalVariable13_1, 8) .EQ. 0) THEN
            WRITE (6,*) '    passed param a4 wrong'
         ENDIF
         IF (IAND(globalVariable13_1, 16) .EQ. 0) THEN
            WRITE (6,*) '    passed param a5 wrong'
         ENDIF
         IF (IAND(globalVariable13_1, 32) .EQ. 0) THEN
            WRITE (6,*) '    return value wrong'
         ENDIF
      ENDIF
      END

      INTEGER FUNCTION test1_13_func2()
      implicit none
      test1_13_func2 = 1300100
      END

      SUBROUTINE test1_13_call1(a1, a2, a3, a4, a5)
      implicit none
#include "test1_13F_common.h"
      INTEGER a1, a2, a3, a4, a5
      IF (a1 .EQ. 131) THEN
         globalVariable13_1 = IOR(globalVariable13_1, 1)
      ENDIF
      IF (a2 .EQ. 132) THEN
         globalVariable13_1 = IOR(globalVariable13_1, 2)
      ENDIF
      IF (a3 .EQ. 133) THEN
         globalVariable13_1 = IOR(globalVariable13_1, 4)
      ENDIF
      IF (a4 .EQ. 134) THEN
         globalVariable13_1 = IOR(globalVariable13_1, 8)
      ENDIF
      IF (a5 .EQ. 135) THEN
         globalVariable13_1 = IOR(globalVariable13_1, 16)
      ENDIF
      END

      SUBROUTINE test1_13_call2(ret)
      implicit none
#include "test1_13F_common.h"
      INTEGER ret
      IF (ret .EQ. 1300100) THEN
         globalVariable13_1 = IOR(globalVariable13_1, 32)
      ENDIF
      END
