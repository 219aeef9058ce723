/* findFunction in module: the mutator looks functions up in this module;
   the mutatee has nothing to check and always passes. */

int test1_21_mutatee(void)
{
    logerror("Passed test #21 (findFunction in module)\n");
    test_passes(testname);
    return 0;
}
