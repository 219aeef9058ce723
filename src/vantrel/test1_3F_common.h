      INTEGER test1_3_globalVariable3_1, passedTest
      COMMON /test1_3f_globals/test1_3_globalVariable3_1, passedTest
