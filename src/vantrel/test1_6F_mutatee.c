/* C entry of test1_6F: arithmetic snippets store into the common members. */
#include "fortran_frame.h"

struct block_ {
    int test1_6_globalVariable1_;
    int test1_6_globalVariable2_;
    int test1_6_globalVariable3_;
    int test1_6_globalVariable4_;
    int test1_6_globalVariable5_;
    int test1_6_globalVariable6_;
    int test1_6_globalVariable1a_;
    int test1_6_globalVariable2a_;
    int test1_6_globalVariable3a_;
    int test1_6_globalVariable4a_;
    int test1_6_globalVariable5a_;
    int test1_6_globalVariable6a_;
    int test1_6_constVar0_;
    int test1_6_constVar1_;
    int test1_6_constVar2_;
    int test1_6_constVar3_;
    int test1_6_constVar4_;
    int test1_6_constVar5_;
    int test1_6_constVar6_;
    int test1_6_constVar7_;
    int test1_6_constVar9_;
    int test1_6_constVar10_;
    int test1_6_constVar60_;
    int test1_6_constVar64_;
    int test1_6_constVar66_;
    int test1_6_constVar67_;
    int passedTest_;
};
extern struct block_ test1_6f_globals_;

void test1_6f_init_globals_(void);
void test1_6_func1_(void);

int test1_6F_mutatee(void)
{
    test1_6f_globals_.passedTest_ = 0;
    FORTRAN_OUTPUT_TO_LOG();
    test1_6f_init_globals_();
    test1_6_func1_();
    FORTRAN_OUTPUT_BACK();
    FORTRAN_VERDICT(test1_6f_globals_.passedTest_);
}
