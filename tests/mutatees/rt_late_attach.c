/* Test-only solo mutatee that makes the attach handshake itself, after its
   first line, the way a test run with "-delayedattach" does. */
int rt_late_attach_mutatee(void)
{
    logerror("rt_late_attach: ready for the mutator\n");
    handleAttach();
    logerror("Passed rt_late_attach\n");
    test_passes(testname);
    return 0;
}
