/* Group row that never passes; test_passes with a foreign name changes nothing. */
int rt_fail_mutatee(void)
{
    test_passes("no_such_test");
    logerror("**Failed** rt_fail\n");
    return -1;
}
