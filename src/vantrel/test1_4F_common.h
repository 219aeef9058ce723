      INTEGER test1_4_globalVariable4_1, passedTest
      COMMON /test1_4f_globals/test1_4_globalVariable4_1, passedTest
