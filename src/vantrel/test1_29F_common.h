      INTEGER test1_29_globalVariable1, passedTest
      COMMON /test1_29f_globals/test1_29_globalVariable1, passedTest
