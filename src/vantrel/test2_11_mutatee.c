/* The mutator instruments test2_11_func1 and sets test2_11_passed; the test
   passes only when the flag is set once the function has run. */

int test2_11_passed = 0;

void test2_11_func1(void);

void test2_11_func1(void)
{
    int dummy1__ = 1, dummy2__ = 2;
    dummy3__ = dummy1__ + dummy2__;
}

int test2_11_mutatee(void)
{
    test2_11_func1();
    if (test2_11_passed) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
