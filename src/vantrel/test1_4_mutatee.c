/* Sequence: the mutator inserts two stores into func4_2, the first of 42 and
   the last of 43, so the value left in the variable shows which ran last. */

int test1_4_globalVariable4_1 = 41;

static void func4_2(void)
{
    if (debugPrint)
        puts("func4_1 () called");
}

int test1_4_func1(void)
{
    /* A value that no item stores is no pass either. */
    int result = -1;

    func4_2();

    if (test1_4_globalVariable4_1 == 41) {
        logerror("**Failed** test #4 (sequence)\n");
        logerror("    none of the items were executed\n");
    } else if (test1_4_globalVariable4_1 == 42) {
        logerror("**Failed** test #4 (sequence)\n");
        logerror("    first item was the last (or only) one to execute\n");
    } else if (test1_4_globalVariable4_1 == 43) {
        logerror("Passed test #4 (sequence)\n");
        result = 0;
    }
    return result;
}

int test1_4_mutatee(void)
{
    if (test1_4_func1() == 0) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
