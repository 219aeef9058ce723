C     Arbitrary points: the mutator inserts calls of test1_20_call1 at
C     instructions of test1_20_func2, whose straight-line sums and loop
C     of products must come out as without them.  The REAL*8 locals are
C     given single-precision literals, and the sums run on the x87 unit.
      SUBROUTINE test1_20f_init_globals
      implicit none
#include "test1_20F_common.h"
      globalVariable20_1 = -559038737
      globalVariable20_2 = 0.0
      END

      SUBROUTINE func20_1
      implicit none
#include "test1_20F_common.h"
      INTEGER test1_20_func2, eq_doubles
      INTEGER int_val, ret
      REAL*8 double_val, expect20_2, expect_double
      expect20_2 = 176.3
      expect_double = 262.4
      ret = test1_20_func2(int_val, double_val)
      IF (globalVariable20_1 .EQ. 123 .AND.
     &    eq_doubles(globalVariable20_2, expect20_2) .EQ. 1 .AND.
     &    int_val .EQ. 287 .AND.
     &    eq_doubles(double_val, expect_double) .EQ. 1 .AND.
     &    ret .EQ. 1088896211) THEN
         passedTest = 1
      ELSE
         WRITE (6,*) '**Failed test #20 (instrument arbitrary points)'
         IF (globalVariable20_1 .NE. 123) THEN
            WRITE (6,*) '    globalVariable20_1 contained ',
     &           globalVariable20_1, ', not ', 123, ' as expected'
         ENDIF
         IF (eq_doubles(globalVariable20_2, expect20_2) .NE. 1) THEN
            WRITE (6,*) '    globalVariable20_2 contained ',
     &           globalVariable20_2, ', not ', expect20_2,
     &           ' as expected'
         ENDIF
         IF (int_val .NE. 287) THEN
            WRITE (6,*) '    int_val contained ', int_val, ', not ',
     &           287, ' as expected'
         ENDIF
         IF (eq_doubles(double_val, expect_double) .NE. 1) THEN
            WRITE (6,*) '    double_val contained', double_val,
     &           ', not ', expect_double, ' as expected'
         ENDIF
         IF (ret .NE. 1088896211) THEN
            WRITE (6,*) '    ret contained ', ret,
     &           ', not 1088896211 as', ' expected'
         ENDIF
      ENDIF
      END

      INTEGER FUNCTION test1_20_func2(int_val, double_val)
      implicit none
      INTEGER int_val
      REAL*8 double_val
      INTEGER tc, i
      REAL*8 td
      tc = 7
      td = 6.4
      test1_20_func2 = 1
      int_val = tc + tc + tc + tc + tc + tc + tc + tc + tc + tc + tc
     &    + tc + tc + tc + tc + tc + tc + tc + tc + tc + tc + tc + tc
     &    + tc + tc + tc + tc + tc + tc + tc + tc + tc + tc + tc + tc
     &    + tc + tc + tc + tc + tc + tc
      double_val = td + td + td + td + td + td + td + td + td + td
     &    + td + td + td + td + td + td + td + td + td + td + td + td
     &    + td + td + td + td + td + td + td + td + td + td + td + td
     &    + td + td + td + td + td + td + td
      DO i = 0, 49
         test1_20_func2 = test1_20_func2 * 3
         IF (MOD(i, 2) .EQ. 1) THEN
            test1_20_func2 = test1_20_func2 * 5
         ELSE IF (i .LE. 9) THEN
            test1_20_func2 = test1_20_func2 * 7
         ELSE IF (i .GT. 20) THEN
            test1_20_func2 = test1_20_func2 * 11
         ENDIF
      ENDDO
      END

      SUBROUTINE test1_20_call1
      implicit none
#include "test1_20F_common.h"
      INTEGER ta
      REAL*8 tb
      ta = 3
      tb = 4.3
      globalVariable20_1 = ta + ta + ta + ta + ta + ta + ta + ta + ta
     &    + ta + ta + ta + ta + ta + ta + ta + ta + ta + ta + ta + ta
     &    + ta + ta + ta + ta + ta + ta + ta + ta + ta + ta + ta + ta
     &    + ta + ta + ta + ta + ta + ta + ta + ta
      globalVariable20_2 = tb + tb + tb + tb + tb + tb + tb + tb + tb
     &    + tb + tb + tb + tb + tb + tb + tb + tb + tb + tb + tb + tb
     &    + tb + tb + tb + tb + tb + tb + tb + tb + tb + tb + tb + tb
     &    + tb + tb + tb + tb + tb + tb + tb + tb
      END

C     1 when a and b lie closer than 0.01, else 0.
      INTEGER FUNCTION eq_doubles(a, b)
      implicit none
      REAL*8 a, b
      REAL*8 tolerance
      tolerance = 0.01
      IF (ABS(a - b) .LT. tolerance) THEN
         eq_doubles = 1
      ELSE
         eq_doubles = 0
      ENDIF
      END
