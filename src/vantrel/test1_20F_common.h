      /* Shares three values with C, the eight-byte real first in both layouts. */
      REAL*8 globalVariable20_2
      INTEGER globalVariable20_1, passedTest
      COMMON /test1_20f_globals/globalVariable20_2, globalVariable20_1,
     &     passedTest
