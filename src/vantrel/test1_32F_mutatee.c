/* C entry of test1_32F: with the trampoline guard off nested instrumentation
   runs. */
#include "fortran_frame.h"

struct block_ {
    int globalVariable32_1;
    int globalVariable32_2_;
    int globalVariable32_3_;
    int globalVariable32_4_;
    int passedTest_;
};
extern struct block_ test1_32f_globals_;

void test1_32f_init_globals_(void);
int test1_32_func1_(void);

int test1_32F_mutatee(void)
{
    test1_32f_globals_.passedTest_ = 0;
    FORTRAN_OUTPUT_TO_LOG();
    test1_32f_init_globals_();
    test1_32_func1_();
    FORTRAN_OUTPUT_BACK();
    FORTRAN_VERDICT(test1_32f_globals_.passedTest_);
}
