/* C entry of test1_36F: at a call site the mutator copies the call's
   arguments into the common members. */
#include "fortran_frame.h"

struct block_ {
    int test1_36_globalVariable1_;
    int test1_36_globalVariable2_;
    int test1_36_globalVariable3_;
    int test1_36_globalVariable4_;
    int test1_36_globalVariable5_;
    int test1_36_globalVariable6_;
    int test1_36_globalVariable7_;
    int test1_36_globalVariable8_;
    int test1_36_globalVariable9_;
    int test1_36_globalVariable10_;
    int passedTest_;
};
extern struct block_ test1_36f_globals_;

/* Copied into the common members of the same names only by
   xlf90_41_hack, which nothing in the mutatee calls. */
int test1_36_globalVariable1 = 0;
int test1_36_globalVariable2 = 0;
int test1_36_globalVariable3 = 0;
int test1_36_globalVariable4 = 0;
int test1_36_globalVariable5 = 0;
int test1_36_globalVariable6 = 0;
int test1_36_globalVariable7 = 0;
int test1_36_globalVariable8 = 0;
int test1_36_globalVariable9 = 0;
int test1_36_globalVariable10 = 0;

void xlf90_41_hack(void);

void test1_36f_init_globals_(void);
void test1_36_func1_(void);

void xlf90_41_hack(void)
{
    test1_36f_globals_.test1_36_globalVariable1_ = test1_36_globalVariable1;
    test1_36f_globals_.test1_36_globalVariable2_ = test1_36_globalVariable2;
    test1_36f_globals_.test1_36_globalVariable3_ = test1_36_globalVariable3;
    test1_36f_globals_.test1_36_globalVariable4_ = test1_36_globalVariable4;
    test1_36f_globals_.test1_36_globalVariable5_ = test1_36_globalVariable5;
    test1_36f_globals_.test1_36_globalVariable6_ = test1_36_globalVariable6;
    test1_36f_globals_.test1_36_globalVariable7_ = test1_36_globalVariable7;
    test1_36f_globals_.test1_36_globalVariable8_ = test1_36_globalVariable8;
    test1_36f_globals_.test1_36_globalVariable9_ = test1_36_globalVariable9;
    test1_36f_globals_.test1_36_globalVariable10_ = test1_36_globalVariable10;
}

int test1_36F_mutatee(void)
{
    test1_36f_globals_.passedTest_ = 0;
    FORTRAN_OUTPUT_TO_LOG();
    test1_36f_init_globals_();
    test1_36_func1_();
    FORTRAN_OUTPUT_BACK();
    FORTRAN_VERDICT(test1_36f_globals_.passedTest_);
}
