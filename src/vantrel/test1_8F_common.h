      INTEGER test1_8_globalVariable1, passedTest
      COMMON /test1_8f_globals/test1_8_globalVariable1, passedTest
