      INTEGER globalVariable12_1, passedTest
      COMMON /globals/globalVariable12_1, passedTest
