/* Array variables: at the call of call24_2 the mutator reads and writes
   elements of the global and the local arrays, with constant indices and
   with indices held in variables (test1_24_globalVariable2 and 4), and of
   the two-dimensional global array. */

int test1_24_globalVariable1[100];
/* Serves as a variable index: element 53 of the global array must end as 2400002 and element 53 of
   the local one as 2400006. */
int test1_24_globalVariable2 = 53;
int test1_24_globalVariable3;
/* Selects element 83, whose seeds 2400004 and 2400008 are expected in test1_24_globalVariable5 and
   7. */
int test1_24_globalVariable4 = 83;
int test1_24_globalVariable5;
int test1_24_globalVariable6;
int test1_24_globalVariable7;
int test1_24_globalVariable8[10][15];
int test1_24_globalVariable9;

static int test_failed;

void test1_24_call1(void);

/* The point at which the mutator acts. */
static void call24_2(void)
{
}

/* Logs the header before the first mismatching element only. */
static int verifyValue(const char *name, int *a, int index, int value,
                       const char *tst, const char *tn)
{
    /* A match returns 1 and logs nothing. On a mismatch this function only reads test_failed;
       verifyValue24 sets it after the return, which is what keeps the header from being logged a
       second time. */
    if (a[index] == value)
        return 1;
    if (!test_failed)
        logerror("**Failed** test %s (%s)\n", tst, tn);
    logerror("  %s[%d] = %d, not %d\n", name, index, a[index], value);
    return 0;
}

static void verifyValue24(const char *name, int *a, int index, int value)
{
    if (!verifyValue(name, a, index, value, "test1_24", "array variables"))
        test_failed = 1;
}

static void verifyScalarValue24(const char *name, int a, int value)
{
    if (!verifyScalarValue(name, a, value, "test1_24", "array variables"))
        test_failed = 1;
}

void test1_24_call1(void)
{
    unsigned int i;
    int localVariable24_1[100];

    /* The fill differs from both values checked below, so an element that was not written fails
       its check. */
    for (i = 0; i < 100; i++)
        localVariable24_1[i] = 2400000;
    /* Seeds to be read at the call: 2400007 is expected in test1_24_globalVariable6 and 2400008 in
       test1_24_globalVariable7, both checked by the entry. */
    localVariable24_1[79] = 2400007;
    localVariable24_1[83] = 2400008;

    call24_2();

    /* The local array ends with this function, so its written elements are checked here and not in
       the entry. */
    verifyValue24("localVariable24_1", localVariable24_1, 1, 2400005);
    verifyValue24("localVariable24_1", localVariable24_1, 53, 2400006);
}

int test1_24_mutatee(void)
{
    int i, j;

    for (i = 0; i < 100; i++)
        test1_24_globalVariable1[i] = 2400000;
    test1_24_globalVariable1[79] = 2400003;
    test1_24_globalVariable1[83] = 2400004;
    for (i = 0; i < 10; i++)
        for (j = 0; j < 15; j++)
            test1_24_globalVariable8[i][j] = 2400010;
    /* The one element that differs from the fill of 2400010; the entry expects its value in
       test1_24_globalVariable9, so a read with wrong indices shows up as 2400010. */
    test1_24_globalVariable8[7][9] = 2400012;

    test1_24_call1();

    /* Covers the whole array, so a write to a wrong element is found too. Elements 1 and 53 must
       have changed, 79 and 83 must still hold their seeds, and the rest must hold the fill. */
    for (i = 0; i < 100; i++) {
        if (i == 1)
            verifyValue24("test1_24_globalVariable1", test1_24_globalVariable1, i, 2400001);
        else if (i == 53)
            verifyValue24("test1_24_globalVariable1", test1_24_globalVariable1, i, 2400002);
        else if (i == 79)
            verifyValue24("test1_24_globalVariable1", test1_24_globalVariable1, i, 2400003);
        else if (i == 83)
            verifyValue24("test1_24_globalVariable1", test1_24_globalVariable1, i, 2400004);
        else if (test1_24_globalVariable1[i] != 2400000)
            verifyValue24("test1_24_globalVariable1", test1_24_globalVariable1, i, 2400000);
    }

    verifyScalarValue24("test1_24_globalVariable3", test1_24_globalVariable3, 2400003);
    verifyScalarValue24("test1_24_globalVariable5", test1_24_globalVariable5, 2400004);
    verifyScalarValue24("test1_24_globalVariable6", test1_24_globalVariable6, 2400007);
    verifyScalarValue24("test1_24_globalVariable7", test1_24_globalVariable7, 2400008);
    /* The fill left 2400010 here, so 2400011 proves a write to row 2, column 3. */
    verifyScalarValue24("test1_24_globalVariable8[2][3]", test1_24_globalVariable8[2][3],
                        2400011);
    verifyScalarValue24("test1_24_globalVariable9", test1_24_globalVariable9, 2400012);

    /* Also covers the two local-array checks made in test1_24_call1, which set the same flag. */
    if (test_failed)
        return -1;
    logerror("Passed test #24 (array variables)\n");
    test_passes(testname);
    return 0;
}
