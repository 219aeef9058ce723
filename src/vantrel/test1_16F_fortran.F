C     If-else: three checks, each after its own call.  The first if has a
C     true condition (then 16_1, else 16_2), the second a false one (then
C     16_3, else 16_4); the large clauses must leave 16_5, 16_7 and 16_9
C     at 0 and set 16_6, 16_8 and 16_10 to 1.
      SUBROUTINE test1_16f_init_globals
      implicit none
#include "test1_16F_common.h"
      test1_16_globalVariable16_1 = 0
      test1_16_globalVariable16_2 = 0
      test1_16_globalVariable16_3 = 0
      test1_16_globalVariable16_4 = 0
      test1_16_globalVariable16_5 = 0
      test1_16_globalVariable16_6 = 0
      test1_16_globalVariable16_7 = 0
      test1_16_globalVariable16_8 = 0
      test1_16_globalVariable16_9 = 0
      test1_16_globalVariable16_10 = 0
      END

      SUBROUTINE test1_16_func1
      implicit none
#include "test1_16F_common.h"
      LOGICAL failed
      failed = .FALSE.
      CALL test1_16_func2
      IF (test1_16_globalVariable16_1 .NE. 1 .OR.
     &    test1_16_globalVariable16_2 .NE. 0) THEN
         WRITE (6,*) '**Failed test #16 in spot 1 (if-else)'
         IF (test1_16_globalVariable16_1 .NE. 1) THEN
            WRITE (6,*) '    True clause of first if should have been',
     &           ' executed but was not'
         ENDIF
         IF (test1_16_globalVariable16_2 .NE. 0) THEN
            WRITE (6,*) '    False clause of first if should not have',
     &           ' been executed but was'
         ENDIF
         failed = .TRUE.
      ENDIF
      CALL test1_16_func3
      IF (test1_16_globalVariable16_3 .NE. 0 .OR.
     &    test1_16_globalVariable16_4 .NE. 1) THEN
         WRITE (6,*) '**Failed test #16 (if-else)'
         IF (test1_16_globalVariable16_3 .NE. 0) THEN
            WRITE (6,*) '    True clause of second if should not have',
     &           ' been executed but was'
         ENDIF
         IF (test1_16_globalVariable16_4 .NE. 1) THEN
            WRITE (6,*) '    False clause of second if should have',
     &           ' been executed but was not'
         ENDIF
         failed = .TRUE.
      ENDIF
      CALL test1_16_func4
      IF (test1_16_globalVariable16_5 .NE. 0 .OR.
     &    test1_16_globalVariable16_7 .NE. 0 .OR.
     &    test1_16_globalVariable16_9 .NE. 0 .OR.
     &    test1_16_globalVariable16_6 .NE. 1 .OR.
     &    test1_16_globalVariable16_8 .NE. 1 .OR.
     &    test1_16_globalVariable16_10 .NE. 1) THEN
         WRITE (6,*) '    failed large if clauses tests'
         failed = .TRUE.
      ENDIF
      IF (.NOT. failed) THEN
         passedTest = 1
      ENDIF
      END

      SUBROUTINE test1_16_func2
      implicit none
      INTEGER foo
      foo = 0
      END

      SUBROUTINE test1_16_func3
      implicit none
      INTEGER foo
      foo = 0
      END

      SUBROUTINE test1_16_func4
      implicit none
      INTEGER foo
      foo = 0
      END
