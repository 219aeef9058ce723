/* C entry of the test-only Fortran mutatee: the Fortran routine sets the
   common block's pass flag and writes one line on unit 6. */
struct block_ {
    int value_;
    int passedTest_;
};
extern struct block_ rtf_globals_;

int mutateeFortran = 1;
int mutateeF77 = 0;

#ifdef __cplusplus
extern "C" {
#endif
void rtf_init_(void);
void rtf_func1_(void);
#ifdef __cplusplus
}
#endif

int rt_fortran_mutatee(void)
{
    if (setupFortranOutput() != 0)
        logerror("rt_fortran: could not redirect standard output\n");
    rtf_init_();
    rtf_func1_();
    if (cleanupFortranOutput() != 0)
        logerror("rt_fortran: could not restore standard output\n");
    if (rtf_globals_.passedTest_ == 1 && rtf_globals_.value_ == 43) {
        logerror("Passed rt_fortran\n");
        test_passes(testname);
        return 0;
    }
    logerror("**Failed** rt_fortran\n");
    return -1;
}
