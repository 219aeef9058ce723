      INTEGER globalVariable14_1, globalVariable14_2, passedTest,
     &     globalVariable14_3
      COMMON /test1_14f_globals/globalVariable14_1, globalVariable14_2,
     &     passedTest, globalVariable14_3
