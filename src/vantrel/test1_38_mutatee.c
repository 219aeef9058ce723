/* Basic block addresses: the mutator examines the blocks and loops of
   test1_38_call1, which nothing calls, and writes 1 into
   test1_38_globalVariable2 when it found them as expected. */

static int globalVariable38_1 = 0;
int test1_38_globalVariable2 = -1;

void test1_38_call1(void);

static void funCall38_1(void) { globalVariable38_1++; }
static void funCall38_2(void) { globalVariable38_1++; }
static void funCall38_3(void) { globalVariable38_1++; }
static void funCall38_4(void) { globalVariable38_1++; }
static void funCall38_5(void) { globalVariable38_1++; }
static void funCall38_6(void) { globalVariable38_1++; }
static void funCall38_7(void) { globalVariable38_1++; }

/* Examined, never run by the mutatee.  Each loop tests its own counter
   before its body, so the function ends if it is ever run. */
void test1_38_call1(void)
{
    int i, j, k, m;

    funCall38_1();
    for (i = 0; i < 50; i++) {
        m = i;
        funCall38_2();
        for (j = 0; j < 100; j++) {
            for (k = 0; k < i; k++)
                funCall38_3();
        }
        funCall38_4();
        while (m < 100) {
            funCall38_5();
            m++;
        }
        funCall38_6();
    }
    funCall38_7();
}

int test1_38_mutatee(void)
{
    if (test1_38_globalVariable2 == 1) {
        logerror("Passed test #38 (basic block addresses)\n");
        test_passes(testname);
        return 0;
    }
    return -1;
}
