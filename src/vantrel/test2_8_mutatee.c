/* Passes only when the mutator has set test2_8_passed. */

int test2_8_passed = 0;

int test2_8_mutatee(void)
{
    if (test2_8_passed) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
