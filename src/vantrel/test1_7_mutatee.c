/* Relational and logical operators: pair k (variables 2k-1 and 2k) holds the
   results of a true and a false expression with the k-th operator.  The plain
   pairs take constant operands and show true as 72, false as 71; the pairs
   suffixed a take the constVar operands and show true as 74, false as 73. */

int test1_7_globalVariable1 = 71;
int test1_7_globalVariable2 = 71;
int test1_7_globalVariable3 = 71;
int test1_7_globalVariable4 = 71;
int test1_7_globalVariable5 = 71;
int test1_7_globalVariable6 = 71;
int test1_7_globalVariable7 = 71;
int test1_7_globalVariable8 = 71;
int test1_7_globalVariable9 = 71;
int test1_7_globalVariable10 = 71;
int test1_7_globalVariable11 = 71;
int test1_7_globalVariable12 = 71;
int test1_7_globalVariable13 = 71;
int test1_7_globalVariable14 = 71;
int test1_7_globalVariable15 = 71;
int test1_7_globalVariable16 = 71;

int test1_7_globalVariable1a = 73;
int test1_7_globalVariable2a = 73;
int test1_7_globalVariable3a = 73;
int test1_7_globalVariable4a = 73;
int test1_7_globalVariable5a = 73;
int test1_7_globalVariable6a = 73;
int test1_7_globalVariable7a = 73;
int test1_7_globalVariable8a = 73;
int test1_7_globalVariable9a = 73;
int test1_7_globalVariable10a = 73;
int test1_7_globalVariable11a = 73;
int test1_7_globalVariable12a = 73;
int test1_7_globalVariable13a = 73;
int test1_7_globalVariable14a = 73;
int test1_7_globalVariable15a = 73;
int test1_7_globalVariable16a = 73;

/* Operands of the variable expressions; the mutatee never reads them. */
int test1_7_constVar0 = 0;
int test1_7_constVar1 = 1;
int test1_7_constVar2 = 2;
int test1_7_constVar3 = 3;
int test1_7_constVar4 = 4;
int test1_7_constVar5 = 5;
int test1_7_constVar6 = 6;
int test1_7_constVar7 = 7;
int test1_7_constVar9 = 9;

static int passed = 0;

void test1_7_func2(void)
{
    if (debugPrint)
        puts("test1_7_func2 () called");
}

static void fail7Print(int tCase, int fCase, const char *op)
{
    if (tCase != 72)
        logerror(" operator %s was not true when it should be - const expr\n", op);
    if (fCase != 71)
        logerror(" operator %s was not false when it should be - const expr\n", op);
}

static void fail7aPrint(int tCase, int fCase, const char *op)
{
    if (tCase != 74)
        logerror(" operator %s was not true when it should be - var expr\n", op);
    if (fCase != 73)
        logerror(" operator %s was not false when it should be - var expr\n", op);
}

void test1_7_func1(void)
{
    const char *const ops[8] = {
        "Zorvan_lt", "Zorvan_eq", "Zorvan_gt", "Zorvan_le",
        "Zorvan_ne", "Zorvan_ge", "Zorvan_and", "Zorvan_or"
    };
    /* In pair order: true result, false result; read after the call. */
    int *const plain[16] = {
        &test1_7_globalVariable1, &test1_7_globalVariable2,
        &test1_7_globalVariable3, &test1_7_globalVariable4,
        &test1_7_globalVariable5, &test1_7_globalVariable6,
        &test1_7_globalVariable7, &test1_7_globalVariable8,
        &test1_7_globalVariable9, &test1_7_globalVariable10,
        &test1_7_globalVariable11, &test1_7_globalVariable12,
        &test1_7_globalVariable13, &test1_7_globalVariable14,
        &test1_7_globalVariable15, &test1_7_globalVariable16
    };
    int *const suffixed[16] = {
        &test1_7_globalVariable1a, &test1_7_globalVariable2a,
        &test1_7_globalVariable3a, &test1_7_globalVariable4a,
        &test1_7_globalVariable5a, &test1_7_globalVariable6a,
        &test1_7_globalVariable7a, &test1_7_globalVariable8a,
        &test1_7_globalVariable9a, &test1_7_globalVariable10a,
        &test1_7_globalVariable11a, &test1_7_globalVariable12a,
        &test1_7_globalVariable13a, &test1_7_globalVariable14a,
        &test1_7_globalVariable15a, &test1_7_globalVariable16a
    };
    int k, all = 1;

    test1_7_func2();

    for (k = 0; k < 8; k++) {
        if (*plain[2 * k] != 72 || *plain[2 * k + 1] != 71)
            all = 0;
        if (*suffixed[2 * k] != 74 || *suffixed[2 * k + 1] != 73)
            all = 0;
    }
    if (all) {
        logerror("Passed test #7 (relational operators)\n");
        passed = 1;
        return;
    }
    logerror("**Failed** test #7 (relational operators)\n");
    for (k = 0; k < 8; k++)
        fail7Print(*plain[2 * k], *plain[2 * k + 1], ops[k]);
    for (k = 0; k < 8; k++)
        fail7aPrint(*suffixed[2 * k], *suffixed[2 * k + 1], ops[k]);
    passed = 0;
}

int test1_7_mutatee(void)
{
    test1_7_func1();
    if (passed) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
