      /* Shares one result integer and the pass flag with the C entry. */
      INTEGER test1_1F_global1, passedTest
      COMMON /test1_1f_globals/test1_1F_global1, passedTest
