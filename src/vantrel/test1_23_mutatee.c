/* Local variables: at the call of test1_23_call2 the mutator writes the
   local localVariable23_1, the local test1_23_shadowVariable1 (not the
   global of that name), the global test1_23_shadowVariable2 (not the local
   of that name) and the global test1_23_globalVariable1. */

int test1_23_shadowVariable1 = 2300010;
int test1_23_shadowVariable2 = 2300020;
int test1_23_globalVariable1 = 2300000;

static int globalShadowVariable23_1 = (int)0xdeadbeef;
static int globalShadowVariable23_2 = (int)0xdeadbeef;
static int test_failed = 0;

void test1_23_call1(void);
void test1_23_call2(void);

/* Copies the two globals that test1_23_call1's locals shadow. */
void test1_23_call2(void)
{
    globalShadowVariable23_1 = test1_23_shadowVariable1;
    globalShadowVariable23_2 = test1_23_shadowVariable2;
}

static void verifyScalarValue23(const char *name, int a, int value)
{
    if (!verifyScalarValue(name, a, value, "test1_23", "local variables"))
        test_failed = 1;
}

void test1_23_call1(void)
{
    int localVariable23_1 = 2300019;
    int test1_23_shadowVariable1 = 2300011;
    int test1_23_shadowVariable2 = 2300021;

    test1_23_call2();

    verifyScalarValue23("localVariable23_1", localVariable23_1, 2300001);
    verifyScalarValue23("globalShadowVariable23_1", globalShadowVariable23_1, 2300010);
    verifyScalarValue23("test1_23_shadowVariable1", test1_23_shadowVariable1, 2300012);
    verifyScalarValue23("test1_23_shadowVariable2", test1_23_shadowVariable2, 2300021);
    verifyScalarValue23("globalShadowVariable23_2", globalShadowVariable23_2, 2300023);
    verifyScalarValue23("test1_23_globalVariable1", test1_23_globalVariable1, 2300001);

    if (debugPrint)
        puts("Leaving test1_23_call1...");
}

int test1_23_mutatee(void)
{
    test1_23_call1();
    if (test_failed)
        return -1;
    logerror("Passed test #23 (local variables)\n");
    test_passes(testname);
    return 0;
}
