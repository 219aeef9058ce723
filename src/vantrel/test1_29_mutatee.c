/* Source objects: the mutator walks the program's modules and functions
   and writes 1 into test1_29_globalVariable1 when it found what it looked
   for. */

int test1_29_globalVariable1 = -1;

int test1_29_func1(void);

int test1_29_func1(void)
{
    if (test1_29_globalVariable1 == 1) {
        logerror("Passed test #29 (Zorvan_srcObj class)\n");
        return 0;
    }
    return -1;
}

int test1_29_mutatee(void)
{
    if (test1_29_func1() == 0) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
