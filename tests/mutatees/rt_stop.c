/* Group row that stops its own process; whoever continues it sets
   rt_stop_continued first. */
volatile int rt_stop_continued = 0;

int rt_stop_mutatee(void)
{
    stop_process_();
    if (rt_stop_continued) {
        logerror("Passed rt_stop\n");
        test_passes(testname);
        return 0;
    }
    logerror("**Failed** rt_stop: continued without the mutator\n");
    return -1;
}
