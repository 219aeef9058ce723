C     Test-only Fortran unit: a common block shared with the C entry.
      SUBROUTINE rtf_init
      implicit none
      INTEGER value, passedTest
      COMMON /rtf_globals/ value, passedTest
      value = 42
      passedTest = 0
      END

      SUBROUTINE rtf_func1
      implicit none
      INTEGER value, passedTest
      COMMON /rtf_globals/ value, passedTest
      value = value + 1
      WRITE (6,*) 'rt_fortran unit 6 line', value
      FLUSH (6)
      passedTest = 1
      END
