/* C entry of test1_3F: runs test1_3_func3_1, into which the mutator inserts
   a call of test1_3_call3_1 with a common member and a constant. */
#include "fortran_frame.h"

struct block_ {
    int globalVariable3_1_;
    int passedTest_;
};
extern struct block_ test1_3f_globals_;

void test1_3f_init_globals_(void);
void test1_3_func3_1_(void);

int test1_3F_mutatee(void)
{
    test1_3f_globals_.passedTest_ = 0;
    FORTRAN_OUTPUT_TO_LOG();
    test1_3f_init_globals_();
    test1_3_func3_1_();
    FORTRAN_OUTPUT_BACK();
    FORTRAN_VERDICT(test1_3f_globals_.passedTest_);
}
