/* Field operators: at the call of call26_2 the mutator reads fields of a
   global and of a local structure (nested and array fields included) into
   test1_26_globalVariable2 to 13. */

struct struct26_1 {
    /* Has the same field names as the start of struct26_2, which nests it as field4; a read that
       confuses the two levels gets a different number. */
    int field1;
    int field2;
};

struct struct26_2 {
    int field1;
    int field2;
    /* Elements 0 and 5 are the ones whose values the entry checks. */
    int field3[10];
    struct struct26_1 field4;
};

struct struct26_2 test1_26_globalVariable1;
/* Variables 2 to 7 take fields of the global structure and 8 to 13 those of the local one. The
   shared start value 26000000 is stored in no field, so a read that did not happen fails its
   check. */
int test1_26_globalVariable2 = 26000000;
int test1_26_globalVariable3 = 26000000;
int test1_26_globalVariable4 = 26000000;
int test1_26_globalVariable5 = 26000000;
int test1_26_globalVariable6 = 26000000;
int test1_26_globalVariable7 = 26000000;
int test1_26_globalVariable8 = 26000000;
int test1_26_globalVariable9 = 26000000;
int test1_26_globalVariable10 = 26000000;
int test1_26_globalVariable11 = 26000000;
int test1_26_globalVariable12 = 26000000;
int test1_26_globalVariable13 = 26000000;

static int failed_test = 0;

void test1_26_call1(void);

/* The point at which the mutator acts. */
static void call26_2(void)
{
}

/* Sets the flag on a failure and never clears it, so later checks still run and a later match
   cannot hide an earlier mismatch. */
static void verifyScalarValue26(const char *name, int a, int value)
{
    if (!verifyScalarValue(name, a, value, "test1_26", "field operators"))
        failed_test = 1;
}

void test1_26_call1(void)
{
    int i;
    struct struct26_2 localVariable26_1;

    /* Local values start at 26002001 and the global ones at 26001001, so reading the wrong
       structure gives a wrong number. */
    localVariable26_1.field1 = 26002001;
    localVariable26_1.field2 = 26002002;
    /* Each element gets its own value: element 0 holds 26002003 and element 5 holds 26002008, so a
       wrong index shows. */
    for (i = 0; i < 10; i++)
        localVariable26_1.field3[i] = 26002003 + i;
    localVariable26_1.field4.field1 = 26002013;
    localVariable26_1.field4.field2 = 26002014;

    /* The fields must be filled by now, and the structure is gone once this function returns; the
       entry therefore checks the copies in test1_26_globalVariable8 to 13. */
    call26_2();
}

int test1_26_mutatee(void)
{
    int i;

    test1_26_globalVariable1.field1 = 26001001;
    test1_26_globalVariable1.field2 = 26001002;
    for (i = 0; i < 10; i++)
        test1_26_globalVariable1.field3[i] = 26001003 + i;
    /* The nested pair does not continue the 26001003 series; the checks of
       test1_26_globalVariable6 and 7 expect exactly these numbers. */
    test1_26_globalVariable1.field4.field1 = 26000013;
    test1_26_globalVariable1.field4.field2 = 26000014;

    test1_26_call1();

    verifyScalarValue26("test1_26_globalVariable2", test1_26_globalVariable2, 26001001);
    verifyScalarValue26("test1_26_globalVariable3", test1_26_globalVariable3, 26001002);
    verifyScalarValue26("test1_26_globalVariable4", test1_26_globalVariable4, 26001003);
    /* Element 5 of the global array: 26001003 + 5 = 26001008. */
    verifyScalarValue26("test1_26_globalVariable5", test1_26_globalVariable5, 26001008);
    verifyScalarValue26("test1_26_globalVariable6", test1_26_globalVariable6, 26000013);
    verifyScalarValue26("test1_26_globalVariable7", test1_26_globalVariable7, 26000014);
    verifyScalarValue26("test1_26_globalVariable8", test1_26_globalVariable8, 26002001);
    verifyScalarValue26("test1_26_globalVariable9", test1_26_globalVariable9, 26002002);
    verifyScalarValue26("test1_26_globalVariable10", test1_26_globalVariable10, 26002003);
    verifyScalarValue26("test1_26_globalVariable11", test1_26_globalVariable11, 26002008);
    verifyScalarValue26("test1_26_globalVariable12", test1_26_globalVariable12, 26002013);
    verifyScalarValue26("test1_26_globalVariable13", test1_26_globalVariable13, 26002014);

    if (failed_test)
        return -1;
    logerror("Passed test #26 (field operators)\n");
    test_passes(testname);
    return 0;
}
