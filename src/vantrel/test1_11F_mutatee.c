/* C entry of test1_11F: calls inserted at entry, exit and around a call
   site. */
#include "fortran_frame.h"

struct block_ {
    int globalVariable11_1;
    int globalVariable11_2_;
    int globalVariable11_3_;
    int globalVariable11_4_;
    int globalVariable11_5_;
    int passedTest_;
};
extern struct block_ test1_11f_globals_;

void test1_11f_init_globals_(void);
void test1_11_func1_(void);

int test1_11F_mutatee(void)
{
    test1_11f_globals_.passedTest_ = 0;
    FORTRAN_OUTPUT_TO_LOG();
    test1_11f_init_globals_();
    test1_11_func1_();
    FORTRAN_OUTPUT_BACK();
    FORTRAN_VERDICT(test1_11f_globals_.passedTest_);
}
