/* Replace and remove calls: in test1_14_func1 the mutator replaces the call
   of test1_14_func2 by a call of test1_14_call1, removes the call of
   test1_14_func3, and replaces the call of test1_14_func4 by a call of a
   function of another module that stores 2 through the same pointer. */

static int globalVariable14_1 = 0;
static int globalVariable14_2 = 0;
static int globalVariable14_3 = 0;

int test1_14_func1(void);
void test1_14_func2(void);
void test1_14_func3(void);
void test1_14_func4(int *var);
void test1_14_call1(void);

void test1_14_func2(void)
{
    globalVariable14_1 = 2;
}

void test1_14_func3(void)
{
    globalVariable14_2 = 1;
}

void test1_14_func4(int *var)
{
    *var = 3;
}

/* The mutator's replacement for the call of test1_14_func2. */
void test1_14_call1(void)
{
    globalVariable14_1 = 1;
}

int test1_14_func1(void)
{
    test1_14_func2();
    test1_14_func3();
    test1_14_func4(&globalVariable14_3);

    if (globalVariable14_1 == 1 && globalVariable14_2 == 0 && globalVariable14_3 == 2) {
        logerror("Passed test #14 (replace/remove function call)\n");
        return 0;
    }
    logerror("**Failed test #14 (replace/remove function call)\n");
    if (globalVariable14_1 != 1)
        logerror("    call to test1_14_func2() was not replaced\n");
    if (globalVariable14_2)
        logerror("    call to test1_14_func3() was not removed\n");
    if (globalVariable14_3 != 2)
        logerror("    call to test1_14_func4() was not inter-module replaced: %d instead of 2\n",
                 globalVariable14_3);
    return -1;
}

int test1_14_mutatee(void)
{
    if (test1_14_func1() == 0) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
