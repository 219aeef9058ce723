/* C entry of test1_20F: calls inserted at arbitrary instructions leave the
   sums intact. */
#include "fortran_frame.h"

struct block_ {
    double globalVariable20_2_;
    int globalVariable20_1;
    int passedTest_;
};
extern struct block_ test1_20f_globals_;

void test1_20f_init_globals_(void);
void func20_1_(void);

int test1_20F_mutatee(void)
{
    test1_20f_globals_.passedTest_ = 0;
    FORTRAN_OUTPUT_TO_LOG();
    test1_20f_init_globals_();
    func20_1_();
    FORTRAN_OUTPUT_BACK();
    FORTRAN_VERDICT(test1_20f_globals_.passedTest_);
}
