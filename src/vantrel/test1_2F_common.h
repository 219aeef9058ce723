      INTEGER passedTest
      COMMON /test1_2f_globals/passedTest
