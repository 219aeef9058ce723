      INTEGER globalVariable11_1, globalVariable11_2,
     &     globalVariable11_3, globalVariable11_4, globalVariable11_5,
     &     passedTest
      COMMON /test1_11f_globals/globalVariable11_1, globalVariable11_2,
     &     globalVariable11_3, globalVariable11_4, globalVariable11_5,
     &     passedTest
