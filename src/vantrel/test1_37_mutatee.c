/* Loops: the mutator instruments the loops of the three call functions so
   that every entry into a loop adds two calls of the function's inc function.
   The loop shapes below fix how often each loop is entered; keep them. */

volatile int globalVariable37_1 = 0;
volatile int globalVariable37_2 = 0;
volatile int globalVariable37_3 = 0;

void test1_37_inc1(void)
{
    globalVariable37_1++;
}

void test1_37_inc2(void)
{
    globalVariable37_2++;
}

void test1_37_inc3(void)
{
    globalVariable37_3++;
}

/* Loops entered 1, 100, 1000 and 100 times; own count 8600. */
void test1_37_call1(void)
{
    int i, j, k, m;

    for (i = 0; i <= 99; i++) {
        globalVariable37_1++;
        for (j = 0; j <= 9; j++) {
            globalVariable37_1++;
            for (k = 0; k <= 6; k++)
                globalVariable37_1++;
        }
        m = 0;
        do {
            globalVariable37_1++;
            m++;
        } while (m <= 4);
    }
}

/* Each loop entered once; the innermost body runs 20 times. */
void test1_37_call2(void)
{
    volatile int i = 0, j = 0, k = 0;

    while (i <= 4) {
        while (j <= 9) {
            do {
                globalVariable37_2++;
                i++;
                j++;
                k++;
            } while (k <= 19);
        }
    }
}

/* Loops entered 1 and 100 times; own count 550. */
void test1_37_call3(void)
{
    volatile int i, j;

    for (i = 0; i <= 99; i++) {
        if (i % 2 == 0)
            globalVariable37_3++;
        for (j = 0; j <= 9; j++)
            if (i % 2 == 0)
                globalVariable37_3++;
    }
}

int test1_37_mutatee(void)
{
    const struct {
        volatile int *counter;
        int expected;
        const char *line;
    } counts[] = {
        { &globalVariable37_1, 11002, "  globalVariable37_1 is %d, should have been %d.\n" },
        { &globalVariable37_2, 26, "  globalVariable37_2 is %d, should have been %d.\n" },
        { &globalVariable37_3, 752, "  globalVariable37_3 is %d, should have been %d.\n" },
    };
    int c, failed = 0;

    test1_37_call1();
    test1_37_call2();
    test1_37_call3();

    for (c = 0; c < 3; c++) {
        int value = *counts[c].counter;
        if (value != counts[c].expected) {
            logerror("**Failed** test #37 (instrument loops)\n");
            logerror(counts[c].line, value, counts[c].expected);
            failed = 1;
        }
    }
    if (failed)
        return -1;
    logerror("Passed test #37 (instrument loops)\n");
    test_passes(testname);
    return 0;
}
