/* Regex function search: the mutator finds test1_39_func1 by a regular
   expression and writes 1 into test1_39_passed when it did. */

int test1_39_passed = -1;

void test1_39_func1(void);

/* Found by the mutator's search; never called. */
void test1_39_func1(void)
{
    int a = 1, b = 2;
    dummy3__ = a + b;
}

int test1_39_mutatee(void)
{
    if (test1_39_passed == 1) {
        logerror("Passed test #39 (regex function search)\n");
        test_passes(testname);
        return 0;
    }
    return -1;
}
