      INTEGER passedTest
      COMMON /test1_9f_globals/passedTest
