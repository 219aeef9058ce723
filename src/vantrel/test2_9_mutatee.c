/* Compiled into the basic group without a row of the table, so no run
   selects it.  test2_9_passed is only for the mutator to find. */

int test2_9_passed = 0;

int test2_9_mutatee(void)
{
    logstatus("Passed test2_9 (dump core but do not terminate)\n");
    test_passes(testname);
    return 0;
}
