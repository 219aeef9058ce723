/* Passes only when the mutator has set test2_13_passed. */

int test2_13_passed = 0;

int test2_13_mutatee(void)
{
    if (test2_13_passed) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
