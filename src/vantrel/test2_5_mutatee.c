/* Passes whenever it runs.  test2_5_spinning is only for the mutator to
   find: nothing here reads it. */

int test2_5_spinning = 1;

int test2_5_mutatee(void)
{
    test_passes(testname);
    return 0;
}
