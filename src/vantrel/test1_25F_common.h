      /* Shares seven test integers and the pass flag with the C entry, which sees the block as a
         structure; members match by position, so both declarations must keep the same order. */
      INTEGER test1_25_globalVariable1, test1_25_globalVariable2,
     &     test1_25_globalVariable3, test1_25_globalVariable4,
     &     test1_25_globalVariable5, test1_25_globalVariable6,
     &     test1_25_globalVariable7, passedTest
      COMMON /test1_25f_globals/test1_25_globalVariable1,
     &     test1_25_globalVariable2, test1_25_globalVariable3,
     &     test1_25_globalVariable4, test1_25_globalVariable5,
     &     test1_25_globalVariable6, test1_25_globalVariable7,
     &     passedTest
