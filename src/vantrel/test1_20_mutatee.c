/* Arbitrary points: the mutator inserts calls of test1_20_call1 at arbitrary
   instructions of test1_20_func2, whose long straight-line sums keep their
   partial results in a register and on the floating-point register stack
   while those calls run.  The calls must leave that state intact. */

static volatile int ta = 3;
static volatile double tb = 4.3;
static volatile int tc = 7;
static volatile double td = 6.4;
static int test20_iter = 50;

static int globalVariable20_1 = (int)0xdeadbeef;
static double globalVariable20_2 = 0.0;

/* Forty-one separate reads of a volatile, added left to right in one
   expression: no loop, one straight-line block. */
#define SUM41_8(v) v + v + v + v + v + v + v + v
#define SUM41(v) SUM41_8(v) + SUM41_8(v) + SUM41_8(v) + SUM41_8(v) + SUM41_8(v) + v

int test1_20_func2(int *int_val, double *double_val)
{
    /* The products wrap: multiply unsigned, where wrapping is defined. */
    unsigned int result = 1;
    int i;

    *int_val = SUM41(tc);
    *double_val = SUM41(td);

    for (i = 0; i < test20_iter; i++) {
        result *= 3;
        if (i % 2 == 1)
            result *= 5;
        else if (i <= 9)
            result *= 7;
        else if (i > 20)
            result *= 11;
    }
    return (int)result;
}

int func20_3(void)
{
    static int n = 1;
    return n++;
}

void test1_20_call1(void)
{
    if (debugPrint)
        fprintf(stderr, "%s[%d]:  welcome to test1_20_call1\n", __FILE__, 156);
    globalVariable20_1 = SUM41(ta);
    globalVariable20_2 = SUM41(tb);
}

static int eq_doubles(double a, double b)
{
    double diff = a - b;
    if (diff < 0)
        diff = -diff;
    return diff < 1e-11;
}

int test1_20_mutatee(void)
{
    int ret = 0;
    int int_val = 0;
    double double_val = 0.0;

    ret = test1_20_func2(&int_val, &double_val);

    if (globalVariable20_1 == 123 && eq_doubles(globalVariable20_2, 176.29999999999998) &&
        int_val == 287 && eq_doubles(double_val, 262.40000000000003) && ret == 1088896211) {
        logerror("Passed test #20 (instrument arbitrary points)\n");
        test_passes(testname);
        return 0;
    }
    logerror("**Failed test #20 (instrument arbitrary points)\n");
    if (globalVariable20_1 != 123)
        logerror("    globalVariable20_1 contained %d, not %d as expected\n",
                 globalVariable20_1, 123);
    if (!eq_doubles(globalVariable20_2, 176.29999999999998))
        logerror("    globalVariable20_2 contained %g, not %g as expected\n",
                 globalVariable20_2, 176.29999999999998);
    if (int_val != 287)
        logerror("    int_val contained %d, not %d as expected\n", int_val, 287);
    if (!eq_doubles(double_val, 262.40000000000003))
        logerror("    double_val contained %g, not %g as expected\n",
                 double_val, 262.40000000000003);
    if (ret != 1088896211)
        logerror("    ret contained %d, not %d as expected\n", ret, 1088896211);
    return -1;
}
