/* Passes only when the mutator has set test2_7_passed. */

int test2_7_passed = 0;

int test2_7_mutatee(void)
{
    if (test2_7_passed) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
