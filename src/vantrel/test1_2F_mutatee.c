/* C entry of test1_2F: runs test1_2_func2_1, into which the mutator inserts
   a call of test1_2_call2_1 with two integers and a text. */
#include "fortran_frame.h"

struct block_ {
    int passedTest_;
};
extern struct block_ test1_2f_globals_;

void test1_2f_init_globals_(void);
void test1_2_func2_1_(void);

int test1_2F_mutatee(void)
{
    test1_2f_globals_.passedTest_ = 0;
    FORTRAN_OUTPUT_TO_LOG();
    test1_2f_init_globals_();
    test1_2_func2_1_();
    FORTRAN_OUTPUT_BACK();
    FORTRAN_VERDICT(test1_2f_globals_.passedTest_);
}
