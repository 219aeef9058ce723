      INTEGER test1_5_globalVariable5_1, test1_5_globalVariable5_2,
     &     passedTest
      COMMON /test1_5f_globals/test1_5_globalVariable5_1,
     &     test1_5_globalVariable5_2, passedTest
