/* C entry of test1_31F: the trampoline guard keeps nested instrumentation
   from running. */
#include "fortran_frame.h"

struct block_ {
    int globalVariable31_1;
    int globalVariable31_2_;
    int globalVariable31_3_;
    int globalVariable31_4_;
    int passedTest_;
};
extern struct block_ test1_31f_globals_;

void test1_31f_init_globals_(void);
int test1_31_func1_(void);

int test1_31F_mutatee(void)
{
    test1_31f_globals_.passedTest_ = 0;
    FORTRAN_OUTPUT_TO_LOG();
    test1_31f_init_globals_();
    test1_31_func1_();
    FORTRAN_OUTPUT_BACK();
    FORTRAN_VERDICT(test1_31f_globals_.passedTest_);
}
