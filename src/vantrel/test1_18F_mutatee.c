/* C entry of test1_18F: the mutator writes a common member. */
#include "fortran_frame.h"

struct block_ {
    int test1_18_globalVariable1;
    int passedTest_;
    int kludge;
};
extern struct block_ test1_18f_globals_;

void test1_18f_init_globals_(void);
void test1_18_func1_(void);

int test1_18F_mutatee(void)
{
    test1_18f_globals_.passedTest_ = 0;
    FORTRAN_OUTPUT_TO_LOG();
    test1_18f_init_globals_();
    test1_18_func1_();
    FORTRAN_OUTPUT_BACK();
    FORTRAN_VERDICT(test1_18f_globals_.passedTest_);
}
