/* Arguments preserved around an expression snippet: the mutator's snippet at
   the entry of test1_8_func1 stores 676 into test1_8_globalVariable1 and must
   leave the ten arguments as they were. */

#include "param_check.h"

int test1_8_globalVariable1 = 1;

int test1_8_func1(int p1, int p2, int p3, int p4, int p5,
                  int p6, int p7, int p8, int p9, int p10);

int test1_8_func1(int p1, int p2, int p3, int p4, int p5,
                  int p6, int p7, int p8, int p9, int p10)
{
    int p[10];

    if (debugPrint)
        printf("test1_8_func1 (...) called\n");

    if (test1_8_globalVariable1 != 676) {
        logerror("**Failed** test #8 (preserve registers - expr)\n");
        logerror("    Global variable has wrong value (instrumentation not called?)\n");
        return -1;
    }

    p[0] = p1; p[1] = p2; p[2] = p3; p[3] = p4; p[4] = p5;
    p[5] = p6; p[6] = p7; p[7] = p8; p[8] = p9; p[9] = p10;
    if (params_as_expected(p, 10, 1)) {
        logerror("Passed test #8 (preserve registers - expr)\n");
        return 0;
    }

    logerror("**Failed** test #8 (preserve registers - expr )\n");
    report_wrong_params("    parameter #%d is %d not %d\n", p, 10, 1);
    return -1;
}

int test1_8_mutatee(void)
{
    int retval = test1_8_func1(1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
    if (retval == 0)
        test_passes(testname);
    return retval;
}
