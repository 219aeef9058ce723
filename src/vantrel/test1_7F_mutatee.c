/* C entry of test1_7F: relational and logical snippets store into the common
   members. */
#include "fortran_frame.h"

struct block_ {
    int test1_7_globalVariable1;
    int test1_7_globalVariable2_;
    int test1_7_globalVariable3_;
    int test1_7_globalVariable4_;
    int test1_7_globalVariable5_;
    int test1_7_globalVariable6_;
    int test1_7_globalVariable7_;
    int test1_7_globalVariable8_;
    int test1_7_globalVariable9_;
    int test1_7_globalVariable10_;
    int test1_7_globalVariable11_;
    int test1_7_globalVariable12_;
    int test1_7_globalVariable13_;
    int test1_7_globalVariable14_;
    int test1_7_globalVariable15_;
    int test1_7_globalVariable16_;
    int test1_7_globalVariable1a_;
    int test1_7_globalVariable2a_;
    int test1_7_globalVariable3a_;
    int test1_7_globalVariable4a_;
    int test1_7_globalVariable5a_;
    int test1_7_globalVariable6a_;
    int test1_7_globalVariable7a_;
    int test1_7_globalVariable8a_;
    int test1_7_globalVariable9a_;
    int test1_7_globalVariable10a_;
    int test1_7_globalVariable11a_;
    int test1_7_globalVariable12a_;
    int test1_7_globalVariable13a_;
    int test1_7_globalVariable14a_;
    int test1_7_globalVariable15a_;
    int test1_7_globalVariable16a_;
    int test1_7_constVar0_;
    int test1_7_constVar1_;
    int test1_7_constVar2_;
    int test1_7_constVar3_;
    int test1_7_constVar4_;
    int test1_7_constVar5_;
    int test1_7_constVar6_;
    int test1_7_constVar7_;
    int test1_7_constVar9_;
    int passedTest_;
};
extern struct block_ test1_7f_globals_;

void test1_7f_init_globals_(void);
void test1_7_func1_(void);

int test1_7F_mutatee(void)
{
    test1_7f_globals_.passedTest_ = 0;
    FORTRAN_OUTPUT_TO_LOG();
    test1_7f_init_globals_();
    test1_7_func1_();
    FORTRAN_OUTPUT_BACK();
    FORTRAN_VERDICT(test1_7f_globals_.passedTest_);
}
