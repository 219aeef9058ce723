      INTEGER globalVariable32_1, globalVariable32_2,
     &     globalVariable32_3, globalVariable32_4, passedTest
      COMMON /test1_32f_globals/globalVariable32_1, globalVariable32_2,
     &     globalVariable32_3, globalVariable32_4, passedTest
