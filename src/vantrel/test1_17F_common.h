      /* Shares three integers with the C entry, matched by position in the block. */
      INTEGER globalVariable17_1, globalVariable17_2, passedTest
      COMMON /test1_17f_globals/globalVariable17_1, globalVariable17_2,
     &     passedTest
