      /* Shares two result integers and the pass flag with the C entry. */
      INTEGER globalVariable19_1, globalVariable19_2, passedTest
      COMMON /test1_19f_globals/globalVariable19_1, globalVariable19_2,
     &     passedTest
