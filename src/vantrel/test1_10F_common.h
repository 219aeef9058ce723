      INTEGER globalVariable10_1, globalVariable10_2,
     &     globalVariable10_3, globalVariable10_4, passedTest
      COMMON /test1_10f_globals/globalVariable10_1, globalVariable10_2,
     &     globalVariable10_3, globalVariable10_4, passedTest
