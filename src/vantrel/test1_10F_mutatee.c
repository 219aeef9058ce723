/* C entry of test1_10F: three calls inserted at one point run in insertion
   order. */
#include "fortran_frame.h"

struct block_ {
    int globalVariable10_1_;
    int globalVariable10_2_;
    int globalVariable10_3_;
    int globalVariable10_4_;
    int passedTest_;
};
extern struct block_ test1_10f_globals_;

void test1_10f_init_globals_(void);
void test1_10_func1_(void);

int test1_10F_mutatee(void)
{
    test1_10f_globals_.passedTest_ = 0;
    FORTRAN_OUTPUT_TO_LOG();
    test1_10f_init_globals_();
    test1_10_func1_();
    FORTRAN_OUTPUT_BACK();
    FORTRAN_VERDICT(test1_10f_globals_.passedTest_);
}
