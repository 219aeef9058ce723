/* C entry of test1_12F: a call inserted before the self-stop is removed
   during it. */
#include "fortran_frame.h"

struct block_ {
    int globalVariable12_1;
    int passedTest_;
};
extern struct block_ globals_;

void init_globals_(void);
void func12_1_(void);

int test1_12F_mutatee(void)
{
    globals_.passedTest_ = 0;
    FORTRAN_OUTPUT_TO_LOG();
    init_globals_();
    func12_1_();
    FORTRAN_OUTPUT_BACK();
    FORTRAN_VERDICT(globals_.passedTest_);
}
