/* C entry of test1_29F: the mutator writes either the C variable, which is
   copied into the common block, or the common member itself. */
#include "fortran_frame.h"

struct block_ {
    int test1_29_globalVariable1;
    int passedTest_;
};
extern struct block_ test1_29f_globals_;

/* Copied into the common member of the same name when nonzero. */
int test1_29_globalVariable1 = 0;

void test1_29f_init_globals_(void);
void test1_29_func1_(void);

int test1_29F_mutatee(void)
{
    test1_29f_globals_.passedTest_ = 0;
    FORTRAN_OUTPUT_TO_LOG();
    test1_29f_init_globals_();
    if (test1_29_globalVariable1 != 0)
        test1_29f_globals_.test1_29_globalVariable1 = test1_29_globalVariable1;
    test1_29_func1_();
    FORTRAN_OUTPUT_BACK();
    FORTRAN_VERDICT(test1_29f_globals_.passedTest_);
}
