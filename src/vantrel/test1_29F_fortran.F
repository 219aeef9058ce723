C     The mutator writes 1 into the common member, or into the variable
C     of the same name in the C entry, which the entry copies into it.
      SUBROUTINE test1_29f_init_globals
      implicit none
#include "test1_29F_common.h"
      END

      SUBROUTINE test1_29_func1
      implicit none
#include "test1_29F_common.h"
      IF (test1_29_globalVariable1 .EQ. 1) THEN
         passedTest = 1
      ENDIF
      END
