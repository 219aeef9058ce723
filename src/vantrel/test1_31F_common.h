      INTEGER globalVariable31_1, globalVariable31_2,
     &     globalVariable31_3, globalVariable31_4, passedTest
      COMMON /test1_31f_globals/globalVariable31_1, globalVariable31_2,
     &     globalVariable31_3, globalVariable31_4, passedTest
