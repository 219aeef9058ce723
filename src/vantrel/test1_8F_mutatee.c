/* C entry of test1_8F: ten heap cells holding 1 to 10 are test1_8_func1's
   arguments, which an expression snippet at its entry must leave intact. */
#define FORTRAN_FRAME_CELLS
#include "fortran_frame.h"

struct block_ {
    int test1_8_globalVariable1_;
    int passedTest_;
};
extern struct block_ test1_8f_globals_;

void test1_8f_init_globals_(void);
void test1_8_func1_(int *p1, int *p2, int *p3, int *p4, int *p5,
                    int *p6, int *p7, int *p8, int *p9, int *p10);

int test1_8F_mutatee(void)
{
    int *cells[10];
    int k;

    test1_8f_globals_.passedTest_ = 0;
    if (fortran_cells(cells, 10) != 0) {
        logerror("**Failed** test1_8F: memory allocation error\n");
        return -1;
    }
    for (k = 0; k < 10; k++)
        *cells[k] = k + 1;
    FORTRAN_OUTPUT_TO_LOG();
    test1_8f_init_globals_();
    test1_8_func1_(cells[0], cells[1], cells[2], cells[3], cells[4],
                   cells[5], cells[6], cells[7], cells[8], cells[9]);
    FORTRAN_OUTPUT_BACK();
    fortran_free_cells(cells, 10);
    FORTRAN_VERDICT(test1_8f_globals_.passedTest_);
}
