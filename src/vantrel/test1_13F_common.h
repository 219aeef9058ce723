      INTEGER globalVariable13_1, passedTest
      COMMON /test1_13f_globals/globalVariable13_1, passedTest
