/* C entry of test1_13F: five heap cells holding 131 to 135 are
   test1_13_func1's arguments, which the mutator passes on to an inserted
   call. */
#define FORTRAN_FRAME_CELLS
#include "fortran_frame.h"

struct block_ {
    int globalVariable13_1;
    int passedTest_;
};
extern struct block_ test1_13f_globals_;

void test1_13f_init_globals_(void);
void test1_13_func1_(int *p1, int *p2, int *p3, int *p4, int *p5);

int test1_13F_mutatee(void)
{
    int *cells[5];
    int k;

    test1_13f_globals_.passedTest_ = 0;
    if (fortran_cells(cells, 5) != 0) {
        logerror("**Failed** test1_13F ()\n");
        logerror("    Error allocating memory\n");
        return -1;
    }
    FORTRAN_OUTPUT_TO_LOG();
    test1_13f_init_globals_();
    for (k = 0; k < 5; k++)
        *cells[k] = 131 + k;
    test1_13_func1_(cells[0], cells[1], cells[2], cells[3], cells[4]);
    FORTRAN_OUTPUT_BACK();
    fortran_free_cells(cells, 5);
    FORTRAN_VERDICT(test1_13f_globals_.passedTest_);
}
