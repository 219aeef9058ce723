/* Group row that logs on both streams, makes a driver report and passes. */
int rt_pass_mutatee(void)
{
    logstatus("rt_pass status line\n");
    output->log(STDERR, "rt_pass driver report\n");
    logerror("Passed rt_pass\n");
    test_passes(testname);
    return 0;
}
