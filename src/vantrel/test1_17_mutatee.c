/* Return values survive inserted calls: the mutator inserts calls of
   test1_17_call1(1) and test1_17_call2(1) at function exits of the chain
   test1_17_func1 -> test1_17_func2, func17_3 -> func17_4; the values those
   functions return must reach their callers unchanged. */

static int globalVariable17_1 = 0;
static int globalVariable17_2 = 0;

int test1_17_func1(void);
int test1_17_func2(void);
static void func17_3(void);
static int func17_4(void);
int test1_17_call1(int p1);
int test1_17_call2(int p1);

int test1_17_func1(void)
{
    int ret17_1 = test1_17_func2();
    func17_3();

    if (ret17_1 == 1700100 && globalVariable17_1 == 1700200 &&
        globalVariable17_2 == 1701000) {
        logerror("Passed test #17 (return values from func calls)\n");
        return 0;
    }

    logerror("**Failed** test case #17 (return values from func calls)\n");
    if (ret17_1 != 1700100)
        logerror("  return value was %d, not %d\n", ret17_1, 1700100);
    if (globalVariable17_1 != 1700200)
        logerror("  return value was %d, not %d\n", globalVariable17_1, 1700200);
    if (globalVariable17_2 != 1701000)
        logerror("  function test1_17_call2 was not inserted\n");
    return -1;
}

int test1_17_func2(void)
{
    return 1700100;
}

static void func17_3(void)
{
    globalVariable17_1 = func17_4();
}

static int func17_4(void)
{
    return 1700200;
}

/* The chain of the call functions, worked through the caller's own seven
   locals a1 to a7 so that an inserted call uses registers and stack; a7 ends
   as five times p1.  An argument of 0 gives 0 without the division. */
#define CHAIN17(p1)                          \
    a1 = (p1);                               \
    a2 = (p1) + a1;                          \
    a3 = a1 * a2;                            \
    a4 = (p1) != 0 ? a3 / (p1) : 0;          \
    a5 = (p1) + a4;                          \
    a6 = a1 + a5;                            \
    a7 = (p1) + a6

int test1_17_call1(int p1)
{
    int a1, a2, a3, a4, a5, a6, a7;

    if (debugPrint)
        printf("test1_17_call1 (p1=%d)\n", p1);
    CHAIN17(p1);
    if (debugPrint)
        printf("test1_17_call1 (ret=%d)\n", a7);
    return a7;
}

int test1_17_call2(int p1)
{
    int a1, a2, a3, a4, a5, a6, a7;

    if (debugPrint)
        printf("test1_17_call2 (p1=%d)\n", p1);
    globalVariable17_2 = 1701000;
    CHAIN17(p1);
    if (debugPrint)
        printf("test1_17_call2 (ret=%d)\n", a7);
    return a7;
}

int test1_17_mutatee(void)
{
    if (test1_17_func1() != 0)
        return -1;
    test_passes(testname);
    return 0;
}
