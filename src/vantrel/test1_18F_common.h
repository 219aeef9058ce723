      /* Shares three integers with the C entry; their order fixes the layout. */
      INTEGER test1_18_globalVariable1, passedTest, kludge
      COMMON /test1_18f_globals/test1_18_globalVariable1, passedTest,
     &     kludge
