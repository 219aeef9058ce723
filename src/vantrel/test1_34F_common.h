      INTEGER passedTest
      COMMON /test1_34f_globals/passedTest
