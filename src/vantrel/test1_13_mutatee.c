/* Parameter, return-value and null expressions: the mutator inserts at the
   entry of test1_13_func1 a call of test1_13_call1 with that function's five
   parameters, and at the exit of test1_13_func2 a call of test1_13_call2 with
   its return value.  Each right value sets one bit of globalVariable13_1. */

#include "param_check.h"

static int globalVariable13_1 = 0;

int test1_13_func1(int p1, int p2, int p3, int p4, int p5);
int test1_13_func2(void);
void test1_13_call1(int a1, int a2, int a3, int a4, int a5);
void test1_13_call2(int ret);

int test1_13_func1(int p1, int p2, int p3, int p4, int p5)
{
    const char *const bit_lines[6] = {
        "    passed param a1 wrong\n",
        "    passed param a2 wrong\n",
        "    passed param a3 wrong\n",
        "    passed param a4 wrong\n",
        "    passed param a5 wrong\n",
        "    return value wrong\n",
    };
    int p[5];
    int i;

    test1_13_func2();

    p[0] = p1; p[1] = p2; p[2] = p3; p[3] = p4; p[4] = p5;
    if (params_as_expected(p, 5, 131) && globalVariable13_1 == 63) {
        logerror("Passed test #13 (paramExpr,retExpr,nullExpr)\n");
        return 0;
    }

    logerror("**Failed test #13 (paramExpr,retExpr,nullExpr)\n");
    report_wrong_params("  parameter %d is %d, not %d\n", p, 5, 131);
    for (i = 0; i < 6; i++)
        if (!(globalVariable13_1 & (1 << i)))
            logerror("%s", bit_lines[i]);
    return -1;
}

int test1_13_func2(void)
{
    return 1300100;
}

/* Called only by inserted code, with test1_13_func1's parameters. */
void test1_13_call1(int a1, int a2, int a3, int a4, int a5)
{
    if (a1 == 131) globalVariable13_1 |= 0x1;
    if (a2 == 132) globalVariable13_1 |= 0x2;
    if (a3 == 133) globalVariable13_1 |= 0x4;
    if (a4 == 134) globalVariable13_1 |= 0x8;
    if (a5 == 135) globalVariable13_1 |= 0x10;
    if (debugPrint) {
        printf("a1 = %d\n", a1);
        printf("a2 = %d\n", a2);
        printf("a3 = %d\n", a3);
        printf("a4 = %d\n", a4);
        printf("a5 = %d\n", a5);
    }
}

/* Called only by inserted code, with test1_13_func2's return value. */
void test1_13_call2(int ret)
{
    if (ret == 1300100)
        globalVariable13_1 |= 0x20;
}

int test1_13_mutatee(void)
{
    int retval = test1_13_func1(131, 132, 133, 134, 135);
    if (retval == 0)
        test_passes(testname);
    return retval;
}
