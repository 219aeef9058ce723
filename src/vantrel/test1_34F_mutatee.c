/* C entry of test1_34F: the mutator examines test1_34_func2's loops; the
   test always passes. */
#include "fortran_frame.h"

struct block_ {
    int passedTest_;
};
extern struct block_ test1_34f_globals_;

void test1_34_func1_(void);

int test1_34F_mutatee(void)
{
    test1_34f_globals_.passedTest_ = 0;
    FORTRAN_OUTPUT_TO_LOG();
    test1_34_func1_();
    FORTRAN_OUTPUT_BACK();
    FORTRAN_VERDICT(test1_34f_globals_.passedTest_);
}
