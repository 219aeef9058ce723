/* Test-only solo mutatee: passes unless the stand-in writes rt_solo_verdict. */
int rt_solo_verdict = 1;
static int rt_solo_static = 7;

int rt_solo_func(int x)
{
    return x + rt_solo_static;
}

int rt_solo_mutatee(void)
{
    rt_solo_func(1);
    if (rt_solo_verdict) {
        logerror("Passed rt_solo\n");
        test_passes(testname);
        return 0;
    }
    logerror("**Failed** rt_solo\n");
    return -1;
}
