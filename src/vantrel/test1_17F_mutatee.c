/* C entry of test1_17F: return values survive calls inserted at function
   exits. */
#include "fortran_frame.h"

struct block_ {
    int globalVariable17_1;
    int globalVariable17_2_;
    int passedTest_;
};
extern struct block_ test1_17f_globals_;

void test1_17f_init_globals_(void);
void test1_17_func1_(void);

int test1_17F_mutatee(void)
{
    test1_17f_globals_.passedTest_ = 0;
    FORTRAN_OUTPUT_TO_LOG();
    test1_17f_init_globals_();
    test1_17_func1_();
    FORTRAN_OUTPUT_BACK();
    FORTRAN_VERDICT(test1_17f_globals_.passedTest_);
}
