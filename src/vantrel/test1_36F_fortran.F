C     Call-site parameter referencing: at the call of test1_36_call1 the
C     mutator copies the ten arguments of the call into the common members.
      SUBROUTINE test1_36f_init_globals
      implicit none
#include "test1_36F_common.h"
      test1_36_globalVariable1 = 0
      test1_36_globalVariable2 = 0
      test1_36_globalVariable3 = 0
      test1_36_globalVariable4 = 0
      test1_36_globalVariable5 = 0
      test1_36_globalVariable6 = 0
      test1_36_globalVariable7 = 0
      test1_36_globalVariable8 = 0
      test1_36_globalVariable9 = 0
      test1_36_globalVariable10 = 0
      END

      SUBROUTINE test1_36_func1
      implicit none
#include "test1_36F_common.h"
      INTEGER test1_36_call1
      INTEGER result, failure
      test1_36_globalVariable1 = 0
      test1_36_globalVariable2 = 0
      test1_36_globalVariable3 = 0
      test1_36_globalVariable4 = 0
      test1_36_globalVariable5 = 0
      test1_36_globalVariable6 = 0
      test1_36_globalVariable7 = 0
      test1_36_globalVariable8 = 0
      test1_36_globalVariable9 = 0
      test1_36_globalVariable10 = 0
      failure = 0
      result = test1_36_call1(1, 2, 3, 4, 5, 6, 7, 8, 9, 10)
      IF (result .NE. 55) THEN
         WRITE (6,*) '  for test 36, expecting a value of 55 from '
     &        // 'test1_36_call1, '
         WRITE (6,*) 'got: ', result
         failure = 1
      ENDIF
      IF (test1_36_globalVariable1 .NE. 1) THEN
         WRITE (6,*) '  for test 36, expecting arg1 value of 1, got ',
     &        test1_36_globalVariable1
         failure = 1
      ENDIF
      IF (test1_36_globalVariable2 .NE. 2) THEN
         WRITE (6,*) '  for test 36, expecting arg2 value of 2, got ',
     &        test1_36_globalVariable2
         failure = 1
      ENDIF
      IF (test1_36_globalVariable3 .NE. 3) THEN
         WRITE (6,*) '  for test 36, expecting arg3 value of 3, got ',
     &        test1_36_globalVariable3
         failure = 1
      ENDIF
      IF (test1_36_globalVariable4 .NE. 4) THEN
         WRITE (6,*) '  for test 36, expecting arg4 value of 4, got ',
     &        test1_36_globalVariable4
         failure = 1
      ENDIF
      IF (test1_36_globalVariable5 .NE. 5) THEN
         WRITE (6,*) '  for test 36, expecting arg5 value of 5, got ',
     &        test1_36_globalVariable5
         failure = 1
      ENDIF
      IF (test1_36_globalVariable6 .NE. 6) THEN
         WRITE (6,*) '  for test 36, expecting arg6 value of 6, got ',
     &        test1_36_globalVariable6
         failure = 1
      ENDIF
      IF (test1_36_globalVariable7 .NE. 7) THEN
         WRITE (6,*) '  for test 36, expecting arg7 value of 7, got ',
     &        test1_36_globalVariable7
         failure = 1
      ENDIF
      IF (test1_36_globalVariable8 .NE. 8) THEN
         WRITE (6,*) '  for test 36, expecting arg8 value of 8, got ',
     &        test1_36_globalVariable8
         failure = 1
      ENDIF
      IF (test1_36_globalVariable9 .NE. 9) THEN
         WRITE (6,*) '  for test 36, expecting arg9 value of 9, got ',
     &        test1_36_globalVariable9
         failure = 1
      ENDIF
      IF (test1_36_globalVariable10 .NE. 10) THEN
         WRITE (6,*) '  for test 36, expecting arg10 value of 10, got ',
     &        test1_36_globalVariable10
         failure = 1
      ENDIF
      IF (failure .EQ. 0) THEN
         passedTest = 1
      ELSE
         passedTest = 0
         WRITE (6,*) '**Failed** test #36 (callsite parameter '
     &        // 'referencing)'
      ENDIF
      END

      INTEGER FUNCTION test1_36_call1(y1, y2, y3, y4, y5, y6, y7, y8,
     &     y9, y10)
      implicit none
      INTEGER y1, y2, y3, y4, y5, y6, y7, y8, y9, y10
      test1_36_call1 = y1 + y2 + y3 + y4 + y5 + y6 + y7 + y8 + y9 + y10
      END
