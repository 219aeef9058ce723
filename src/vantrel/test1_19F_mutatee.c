/* C entry of test1_19F: the mutator runs one-time code during two self-
   stops. */
#include "fortran_frame.h"

struct block_ {
    int globalVariable19_1;
    int globalVariable19_2_;
    int passedTest_;
};
extern struct block_ test1_19f_globals_;

void test1_19f_init_globals_(void);
void func19_1_(void);

int test1_19F_mutatee(void)
{
    test1_19f_globals_.passedTest_ = 0;
    FORTRAN_OUTPUT_TO_LOG();
    test1_19f_init_globals_();
    func19_1_();
    FORTRAN_OUTPUT_BACK();
    FORTRAN_VERDICT(test1_19f_globals_.passedTest_);
}
