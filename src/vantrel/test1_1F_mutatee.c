/* C entry of test1_1F: runs test1_1_func1_1, into which the mutator inserts
   a call of test1_1_call1_1. */
#include "fortran_frame.h"

struct block_ {
    int test1_1F_global1;
    int passedTest_;
};
extern struct block_ test1_1f_globals_;

void test1_1f_init_globals_(void);
void test1_1_func1_1_(void);

int test1_1F_mutatee(void)
{
    test1_1f_globals_.passedTest_ = 0;
    FORTRAN_OUTPUT_TO_LOG_SAYING("Error directing Fortran component output to log file\n");
    test1_1f_init_globals_();
    test1_1_func1_1_();
    FORTRAN_OUTPUT_BACK();
    FORTRAN_VERDICT(test1_1f_globals_.passedTest_);
}
