/* Arguments preserved around a call snippet: the mutator inserts at the entry
   of test1_9_func1 a call of test1_9_call1(91, 92, 93, 94, 95), which must
   leave test1_9_func1's ten arguments as they were. */

#include "param_check.h"

static int test_failed = 0;

int test1_9_func1(int p1, int p2, int p3, int p4, int p5,
                  int p6, int p7, int p8, int p9, int p10);
int test1_9_call1(int p1, int p2, int p3, int p4, int p5);

/* Called only by inserted code. */
int test1_9_call1(int p1, int p2, int p3, int p4, int p5)
{
    int x = p1 + p2 + p3 + p4 + p5;

    if (x != 465) {
        int p[5];
        p[0] = p1; p[1] = p2; p[2] = p3; p[3] = p4; p[4] = p5;
        logerror("**Failed** test case #9 (preserve registers - funcCall)\n");
        report_wrong_params("    test1_9_call1 parameter %d is %d not %d\n", p, 5, 91);
        test_failed = 1;
    }
    if (debugPrint)
        printf("inside test1_9_call1\n");
    return x;
}

int test1_9_func1(int p1, int p2, int p3, int p4, int p5,
                  int p6, int p7, int p8, int p9, int p10)
{
    int p[10];

    if (debugPrint)
        printf("func9_1 (...) called\n");
    if (test_failed)
        return -1;

    p[0] = p1; p[1] = p2; p[2] = p3; p[3] = p4; p[4] = p5;
    p[5] = p6; p[6] = p7; p[7] = p8; p[8] = p9; p[9] = p10;
    if (params_as_expected(p, 10, 1)) {
        logerror("Passed test #9 (preserve registers - funcCall)\n");
        test_passes(testname);
        return 0;
    }

    logerror("**Failed** test #9 (preserve registers - funcCall )\n");
    report_wrong_params("    parameter #%d is %d not %d\n", p, 10, 1);
    return -1;
}

int test1_9_mutatee(void)
{
    return test1_9_func1(1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
}
