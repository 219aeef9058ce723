C     Relational and logical operators: for each operator the mutator
C     stores 72 (constant operands) or 74 (constVar operands) into the odd
C     member when the true expression holds and into the even member when
C     the false one does.
      SUBROUTINE test1_7f_init_globals
      implicit none
#include "test1_7F_common.h"
      test1_7_constVar0 = 0
      test1_7_constVar1 = 1
      test1_7_constVar2 = 2
      test1_7_constVar3 = 3
      test1_7_constVar4 = 4
      test1_7_constVar5 = 5
      test1_7_constVar6 = 6
      test1_7_constVar7 = 7
      test1_7_constVar9 = 9
      test1_7_globalVariable1 = 71
      test1_7_globalVariable2 = 71
      test1_7_globalVariable3 = 71
      test1_7_globalVariable4 = 71
      test1_7_globalVariable5 = 71
      test1_7_globalVariable6 = 71
      test1_7_globalVariable7 = 71
      test1_7_globalVariable8 = 71
      test1_7_globalVariable9 = 71
      test1_7_globalVariable10 = 71
      test1_7_globalVariable11 = 71
      test1_7_globalVariable12 = 71
      test1_7_globalVariable13 = 71
      test1_7_globalVariable14 = 71
      test1_7_globalVariable15 = 71
      test1_7_globalVariable16 = 71
      test1_7_globalVariable1a = 73
      test1_7_globalVariable2a = 73
      test1_7_globalVariable3a = 73
      test1_7_globalVariable4a = 73
      test1_7_globalVariable5a = 73
      test1_7_globalVariable6a = 73
      test1_7_globalVariable7a = 73
      test1_7_globalVariable8a = 73
      test1_7_globalVariable9a = 73
      test1_7_globalVariable10a = 73
      test1_7_globalVariable11a = 73
      test1_7_globalVariable12a = 73
      test1_7_globalVariable13a = 73
      test1_7_globalVariable14a = 73
      test1_7_globalVariable15a = 73
      test1_7_globalVariable16a = 73
      END

      SUBROUTINE test1_7_func1
      implicit none
#include "test1_7F_common.h"
      CALL test1_7_func2
      IF (test1_7_globalVariable1 .EQ. 72 .AND.
     &    test1_7_globalVariable2 .EQ. 71 .AND.
     &    test1_7_globalVariable3 .EQ. 72 .AND.
     &    test1_7_globalVariable4 .EQ. 71 .AND.
     &    test1_7_globalVariable5 .EQ. 72 .AND.
     &    test1_7_globalVariable6 .EQ. 71 .AND.
     &    test1_7_globalVariable7 .EQ. 72 .AND.
     &    test1_7_globalVariable8 .EQ. 71 .AND.
     &    test1_7_globalVariable9 .EQ. 72 .AND.
     &    test1_7_globalVariable10 .EQ. 71 .AND.
     &    test1_7_globalVariable11 .EQ. 72 .AND.
     &    test1_7_globalVariable12 .EQ. 71 .AND.
     &    test1_7_globalVariable13 .EQ. 72 .AND.
     &    test1_7_globalVariable14 .EQ. 71 .AND.
     &    test1_7_globalVariable15 .EQ. 72 .AND.
     &    test1_7_globalVariable16 .EQ. 71 .AND.
     &    test1_7_globalVariable1a .EQ. 74 .AND.
     &    test1_7_globalVariable2a .EQ. 73 .AND.
     &    test1_7_globalVariable3a .EQ. 74 .AND.
     &    test1_7_globalVariable4a .EQ. 73 .AND.
     &    test1_7_globalVariable5a .EQ. 74 .AND.
     &    test1_7_globalVariable6a .EQ. 73 .AND.
     &    test1_7_globalVariable7a .EQ. 74 .AND.
     &    test1_7_globalVariable8a .EQ. 73 .AND.
     &    test1_7_globalVariable9a .EQ. 74 .AND.
     &    test1_7_globalVariable10a .EQ. 73 .AND.
     &    test1_7_globalVariable11a .EQ. 74 .AND.
     &    test1_7_globalVariable12a .EQ. 73 .AND.
     &    test1_7_globalVariable13a .EQ. 74 .AND.
     &    test1_7_globalVariable14a .EQ. 73 .AND.
     &    test1_7_globalVariable15a .EQ. 74 .AND.
     &    test1_7_globalVariable16a .EQ. 73) THEN
         passedTest = 1
      ELSE
         WRITE (6,*) '**Failed** test #7 (relational operators)'
         CALL fail7print(test1_7_globalVariable1,
     &        test1_7_globalVariable2, 'Zorvan_lt')
         CALL fail7print(test1_7_globalVariable3,
     &        test1_7_globalVariable4, 'Zorvan_eq')
         CALL fail7print(test1_7_globalVariable5,
     &        test1_7_globalVariable6, 'Zorvan_gt')
         CALL fail7print(test1_7_globalVariable7,
     &        test1_7_globalVariable8, 'Zorvan_le')
         CALL fail7print(test1_7_globalVariable9,
     &        test1_7_globalVariable10, 'Zorvan_ne')
         CALL fail7print(test1_7_globalVariable11,
     &        test1_7_globalVariable12, 'Zorvan_ge')
         CALL fail7print(test1_7_globalVariable13,
     &        test1_7_globalVariable14, 'Zorvan_and')
         CALL fail7print(test1_7_globalVariable15,
     &        test1_7_globalVariable16, 'Zorvan_or')
         CALL fail7aprint(test1_7_globalVariable1a,
     &        test1_7_globalVariable2a, 'Zorvan_lt')
         CALL fail7aprint(test1_7_globalVariable3a,
     &        test1_7_globalVariable4a, 'Zorvan_eq')
         CALL fail7aprint(test1_7_globalVariable5a,
     &        test1_7_globalVariable6a, 'Zorvan_gt')
         CALL fail7aprint(test1_7_globalVariable7a,
     &        test1_7_globalVariable8a, 'Zorvan_le')
         CALL fail7aprint(test1_7_globalVariable9a,
     &        test1_7_globalVariable10a, 'Zorvan_ne')
         CALL fail7aprint(test1_7_globalVariable11a,
     &        test1_7_globalVariable12a, 'Zorvan_ge')
         CALL fail7aprint(test1_7_globalVariable13a,
     &        test1_7_globalVariable14a, 'Zorvan_and')
         CALL fail7aprint(test1_7_globalVariable15a,
     &        test1_7_globalVariable16a, 'Zorvan_or')
      ENDIF
      END

      SUBROUTINE test1_7_func2
      implicit none
      INTEGER integerfoo
      integerfoo = 0
      END

      SUBROUTINE fail7print(tcase, fcase, op)
      implicit none
      INTEGER tcase, fcase
      CHARACTER*(*) op
      IF (tcase .NE. 72) THEN
         WRITE (6,*) ' operator ', op,
     &        ' was not true when it should be', ' - const expr'
      ENDIF
      IF (fcase .NE. 71) THEN
         WRITE (6,*) ' operator ', op,
     &        ' was not false when it should be', ' - const expr'
      ENDIF
      END

      SUBROUTINE fail7aprint(tcase, fcase, op)
      implicit none
      INTEGER tcase, fcase
      CHARACTER*(*) op
      IF (tcase .NE. 74) THEN
         WRITE (6,*) ' operator ', op,
     &        ' was not true when it should be', ' - var expr'
      ENDIF
      IF (fcase .NE. 73) THEN
         WRITE (6,*) ' operator ', op,
     &        ' was not false when it should be', ' - var expr'
      ENDIF
      END
