/* C entry of test1_4F: a sequence snippet stores into the common member. */
#include "fortran_frame.h"

struct block_ {
    int test1_4_globalVariable4_1_;
    int passedTest_;
};
extern struct block_ test1_4f_globals_;

void test1_4f_init_globals_(void);
void test1_4_func1_(void);

int test1_4F_mutatee(void)
{
    test1_4f_globals_.passedTest_ = 0;
    FORTRAN_OUTPUT_TO_LOG();
    test1_4f_init_globals_();
    test1_4_func1_();
    FORTRAN_OUTPUT_BACK();
    FORTRAN_VERDICT(test1_4f_globals_.passedTest_);
}
