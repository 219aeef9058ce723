/* C entry of test1_25F: unary snippets store into the common members. */
#include "fortran_frame.h"

/* Mirrors the common block member by member: eight integers in the same order. The names may
   differ from the Fortran ones, the positions may not. */
struct block_ {
    int test1_25_globalVariable1;
    int test1_25_globalVariable2_;
    int test1_25_globalVariable3_;
    int test1_25_globalVariable4_;
    int test1_25_globalVariable5_;
    int test1_25_globalVariable6_;
    int test1_25_globalVariable7_;
    int passedTest_;
};
extern struct block_ test1_25f_globals_;

void test1_25f_init_globals_(void);
void func25_1_(void);

int test1_25F_mutatee(void)
{
    /* Cleared before the Fortran calls, so the verdict cannot see an earlier run's result. */
    test1_25f_globals_.passedTest_ = 0;
    FORTRAN_OUTPUT_TO_LOG();
    test1_25f_init_globals_();
    func25_1_();
    FORTRAN_OUTPUT_BACK();
    FORTRAN_VERDICT(test1_25f_globals_.passedTest_);
}
