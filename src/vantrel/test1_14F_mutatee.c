/* C entry of test1_14F: the mutator replaces one call and removes another. */
#include "fortran_frame.h"

struct block_ {
    int globalVariable14_1;
    int globalVariable14_2_;
    int passedTest_;
};
extern struct block_ test1_14f_globals_;

void test1_14f_init_globals_(void);
void test1_14_func1_(void);

int test1_14F_mutatee(void)
{
    test1_14f_globals_.passedTest_ = 0;
    FORTRAN_OUTPUT_TO_LOG();
    test1_14f_init_globals_();
    test1_14_func1_();
    FORTRAN_OUTPUT_BACK();
    FORTRAN_VERDICT(test1_14f_globals_.passedTest_);
}
