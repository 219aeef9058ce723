/* C entry of test1_16F: if-else snippets store into the common members. */
#include "fortran_frame.h"

struct block_ {
    int test1_16_globalVariable16_1;
    int test1_16_globalVariable16_2_;
    int test1_16_globalVariable16_3_;
    int test1_16_globalVariable16_4_;
    int test1_16_globalVariable16_5_;
    int test1_16_globalVariable16_6_;
    int test1_16_globalVariable16_7_;
    int test1_16_globalVariable16_8_;
    int test1_16_globalVariable16_9_;
    int test1_16_globalVariable16_10_;
    int passedTest_;
};
extern struct block_ test1_16f_globals_;

void test1_16f_init_globals_(void);
void test1_16_func1_(void);

int test1_16F_mutatee(void)
{
    test1_16f_globals_.passedTest_ = 0;
    FORTRAN_OUTPUT_TO_LOG();
    test1_16f_init_globals_();
    test1_16_func1_();
    FORTRAN_OUTPUT_BACK();
    FORTRAN_VERDICT(test1_16f_globals_.passedTest_);
}
