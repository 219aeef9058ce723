/* C entry of test1_5F: if-without-else snippets store into the common
   members. */
#include "fortran_frame.h"

struct block_ {
    int test1_5_globalVariable5_1_;
    int test1_5_globalVariable5_2_;
    int passedTest_;
};
extern struct block_ test1_5f_globals_;

void test1_5f_init_globals_(void);
void test1_5_func1_(void);

int test1_5F_mutatee(void)
{
    test1_5f_globals_.passedTest_ = 0;
    FORTRAN_OUTPUT_TO_LOG();
    test1_5f_init_globals_();
    test1_5_func1_();
    FORTRAN_OUTPUT_BACK();
    FORTRAN_VERDICT(test1_5f_globals_.passedTest_);
}
