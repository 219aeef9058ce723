C     The chain of test1_17_call1 and test1_17_call2: a7 = 5 * p1.
      a1 = p1
      a2 = p1 + a1
      a3 = a1 * a2
C     An argument of 0 gives 0 instead of a division by zero.
      IF (p1 .NE. 0) THEN
         a4 = a3 / p1
      ELSE
         a4 = 0
      ENDIF
      a5 = p1 + a4
      a6 = a1 + a5
      a7 = p1 + a6
