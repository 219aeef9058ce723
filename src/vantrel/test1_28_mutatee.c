/* User defined fields: the entry lays a structure over a character buffer
   and fills its fields; while test1_28_call1 runs the mutator reads the
   fields by name into test1_28_globalVariable2 to 7. */

struct test1_28_struct1 {
    int field1;
    int field2;
};

struct test1_28_struct2 {
    int field1;
    int field2;
    /* With four-byte integers this array starts at offset 8 and takes 40 bytes, so field4 starts
       at 48 and the structure ends at 56. */
    int field3[10];
    struct test1_28_struct1 field4;
};

/* The buffer is exactly one struct test1_28_struct2, aligned as one. */
typedef char test1_28_struct2_is_56_bytes[(sizeof(struct test1_28_struct2) == 56) ? 1 : -1];

/* A plain character array is not bound to integer alignment; the attribute provides it because the
   entry stores integers here through temp. */
char test1_28_globalVariable1[56] __attribute__((aligned(4)));
/* Gives the buffer its field names; null until the entry points it at the buffer. */
struct test1_28_struct2 *temp = NULL;
/* The start value is stored in no field, so a copy that was not made fails its check. */
int test1_28_globalVariable2 = 28000000;
int test1_28_globalVariable3 = 28000000;
int test1_28_globalVariable4 = 28000000;
int test1_28_globalVariable5 = 28000000;
int test1_28_globalVariable6 = 28000000;
int test1_28_globalVariable7 = 28000000;
int test1_28_globalVariable8 = 28000000;

static int test_failed = 0;

void test1_28_call1(void);

static void verifyScalarValue28(const char *name, int a, int value)
{
    if (!verifyScalarValue(name, a, value, "test1_28", "user defined fields"))
        test_failed = 1;
}

void test1_28_call1(void)
{
    int i, j;

    i = 42;
    j = i;
    /* Keeps the function running for 400 passes without touching the buffer or a checked variable. */
    for (j = 0; j < 400; j++) {
    }
}

int test1_28_mutatee(void)
{
    int i;

    /* Must come before the stores below, which go through temp into the buffer. */
    temp = (struct test1_28_struct2 *)test1_28_globalVariable1;
    temp->field1 = 28001001;
    temp->field2 = 28001002;
    for (i = 0; i < 10; i++)
        temp->field3[i] = 28001003 + i;
    temp->field4.field1 = 28000013;
    temp->field4.field2 = 28000014;

    /* The buffer is complete before this call, during which the fields are read. */
    test1_28_call1();

    verifyScalarValue28("test1_28_globalVariable2", test1_28_globalVariable2, 28001001);
    verifyScalarValue28("test1_28_globalVariable3", test1_28_globalVariable3, 28001002);
    verifyScalarValue28("test1_28_globalVariable4", test1_28_globalVariable4, 28001003);
    /* Element 5 of field3: 28001003 + 5 = 28001008. */
    verifyScalarValue28("test1_28_globalVariable5", test1_28_globalVariable5, 28001008);
    verifyScalarValue28("test1_28_globalVariable6", test1_28_globalVariable6, 28000013);
    verifyScalarValue28("test1_28_globalVariable7", test1_28_globalVariable7, 28000014);

    if (test_failed)
        return -1;
    logerror("Passed test #28 (user defined fields)\n");
    test_passes(testname);
    return 0;
}
