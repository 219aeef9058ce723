/* Arithmetic operators: the mutator stores one expression into each result
   variable, of constants into the plain ones and of the constVar operands
   into the ones suffixed a. */

volatile int test1_6_globalVariable1 = (int)0xdeadbeef;
volatile int test1_6_globalVariable2 = (int)0xdeadbeef;
volatile int test1_6_globalVariable3 = (int)0xdeadbeef;
volatile int test1_6_globalVariable4 = (int)0xdeadbeef;
volatile int test1_6_globalVariable5 = (int)0xdeadbeef;
volatile int test1_6_globalVariable6 = (int)0xdeadbeef;
volatile int test1_6_globalVariable1a = (int)0xdeadbeef;
volatile int test1_6_globalVariable2a = (int)0xdeadbeef;
volatile int test1_6_globalVariable3a = (int)0xdeadbeef;
volatile int test1_6_globalVariable4a = (int)0xdeadbeef;
volatile int test1_6_globalVariable5a = (int)0xdeadbeef;
volatile int test1_6_globalVariable6a = (int)0xdeadbeef;

/* Operands of the variable expressions; the mutatee never reads them. */
volatile int test1_6_constVar0 = 0;
volatile int test1_6_constVar1 = 1;
volatile int test1_6_constVar2 = 2;
volatile int test1_6_constVar3 = 3;
volatile int test1_6_constVar4 = 4;
volatile int test1_6_constVar5 = 5;
volatile int test1_6_constVar6 = 6;
volatile int test1_6_constVar7 = 7;
volatile int test1_6_constVar9 = 9;
volatile int test1_6_constVar10 = 10;
volatile int test1_6_constVar60 = 60;
volatile int test1_6_constVar64 = 64;
volatile int test1_6_constVar66 = 66;
volatile int test1_6_constVar67 = 67;

void test1_6_func2(void)
{
    if (debugPrint)
        puts("test1_6_func2 () called");
}

int test1_6_func1(void)
{
    const struct {
        volatile int *var;
        int expected;
        const char *line;
    } results[] = {
        { &test1_6_globalVariable1, 62, "    addition error (const) 60+2 got %d\n" },
        { &test1_6_globalVariable2, 63, "    subtraction error (const) 64-1 got %d\n" },
        { &test1_6_globalVariable3, 22, "    division error (const) 66/3 got %d\n" },
        { &test1_6_globalVariable4, 22, "    division error (const) 67/3 got %d\n" },
        { &test1_6_globalVariable5, 30, "    mult error 6*5 (const) got %d\n" },
        { &test1_6_globalVariable6, 3, "    comma error 10,3 (const) got %d\n" },
        { &test1_6_globalVariable1a, 62, "    addition error 60+2 (var) got %d\n" },
        { &test1_6_globalVariable2a, 63, "    subtraction error 64-1 (var) got %d\n" },
        { &test1_6_globalVariable3a, 22, "    division error 66/3 (var) got %d\n" },
        { &test1_6_globalVariable4a, 22, "    division error 67/3 (var) got %d\n" },
        { &test1_6_globalVariable5a, 30, "    mult error 6*5 (var) got %d\n" },
        { &test1_6_globalVariable6a, 3, "    comma error 10,3 (var) got %d\n" },
    };
    const int count = (int)(sizeof(results) / sizeof(results[0]));
    int i, failed = 0;

    test1_6_func2();

    for (i = 0; i < count; i++)
        if (*results[i].var != results[i].expected)
            failed = 1;
    if (!failed) {
        logerror("Passed test #6 (arithmetic operators)\n");
        return 0;
    }
    logerror("**Failed** test #6 (arithmetic operators)\n");
    for (i = 0; i < count; i++) {
        int value = *results[i].var;
        if (value != results[i].expected)
            logerror(results[i].line, value);
    }
    return -1;
}

int test1_6_mutatee(void)
{
    if (test1_6_func1() == 0) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
