/* Call-site parameter referencing: at the call of test1_36_call1 in
   test1_36_func1 the mutator inserts code that copies the call's ten
   arguments into test1_36_globalVariable1 to test1_36_globalVariable10. */

int test1_36_globalVariable1 = 0;
int test1_36_globalVariable2 = 0;
int test1_36_globalVariable3 = 0;
int test1_36_globalVariable4 = 0;
int test1_36_globalVariable5 = 0;
int test1_36_globalVariable6 = 0;
int test1_36_globalVariable7 = 0;
int test1_36_globalVariable8 = 0;
int test1_36_globalVariable9 = 0;
int test1_36_globalVariable10 = 0;

int test1_36_func1(void);
int test1_36_call1(int i1, int i2, int i3, int i4, int i5,
                   int i6, int i7, int i8, int i9, int i10);

int test1_36_call1(int i1, int i2, int i3, int i4, int i5,
                   int i6, int i7, int i8, int i9, int i10)
{
    return i1 + i2 + i3 + i4 + i5 + i6 + i7 + i8 + i9 + i10;
}

int test1_36_func1(void)
{
    int *const vars[10] = {
        &test1_36_globalVariable1, &test1_36_globalVariable2,
        &test1_36_globalVariable3, &test1_36_globalVariable4,
        &test1_36_globalVariable5, &test1_36_globalVariable6,
        &test1_36_globalVariable7, &test1_36_globalVariable8,
        &test1_36_globalVariable9, &test1_36_globalVariable10,
    };
    int failure = 0;
    int result;
    int i;

    result = test1_36_call1(1, 2, 3, 4, 5, 6, 7, 8, 9, 10);

    if (result != 55) {
        logerror("  expecting a value of 55 from test1_36_call1, got %d\n", result);
        failure = 1;
    }
    for (i = 0; i < 10; i++) {
        if (*vars[i] != i + 1) {
            logerror("   for test 36, expecting arg%d value of %d, got %d\n",
                     i + 1, i + 1, *vars[i]);
            failure = 1;
        }
    }

    if (failure) {
        logerror("**Failed** test #36 (callsite parameter referencing)\n");
        return -1;
    }
    logerror("Passed test #36 (callsite parameter referencing)\n");
    return 0;
}

int test1_36_mutatee(void)
{
    if (test1_36_func1() != 0)
        return -1;
    test_passes(testname);
    return 0;
}
