/* If without else: the snippet guarding globalVariable5_1 has a false
   condition and must leave it alone; the one guarding globalVariable5_2 has a
   true condition and stores 53. */

int test1_5_globalVariable5_1 = 51;
int test1_5_globalVariable5_2 = 51;

void test1_5_func2(void)
{
    if (debugPrint)
        puts("func5_1 () called");
}

int test1_5_func1(void)
{
    test1_5_func2();

    if (test1_5_globalVariable5_1 == 51 && test1_5_globalVariable5_2 == 53) {
        logerror("Passed test #5 (if w.o. else)\n");
        return 0;
    }
    logerror("**Failed** test #5 (if w.o. else)\n");
    if (test1_5_globalVariable5_1 != 51)
        logerror("    condition executed for false\n");
    if (test1_5_globalVariable5_2 != 53)
        logerror("    condition not executed for true\n");
    return -1;
}

int test1_5_mutatee(void)
{
    if (test1_5_func1() == 0) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
