/* The mutator's snippet at scsv1 changes a shared library's variable and
   copies the result into gv_scsv1, which must then be 1. */

volatile int gv_scsv1 = 0;
static volatile int _unused = 0;

int scsv1(int x);

int scsv1(int x)
{
    return x << 3;
}

int snip_change_shlib_var_mutatee(void)
{
    int dont_care = 0;

    dont_care = scsv1(5);
    (void)dont_care;
    (void)_unused;

    if (gv_scsv1 == 1) {
        logerror("Passed snip_change_shlib_var test\n");
        test_passes(testname);
        return 0;
    }
    logerror("Failed snip_change_shlib_var test\n");
    return -1;
}
