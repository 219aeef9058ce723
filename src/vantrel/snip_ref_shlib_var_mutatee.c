/* The mutator's snippets copy a shared library's variables into the six
   gv_srsv variables by the time srsv1 has run; the test then checks five of
   them, stopping at the first mismatch. */

volatile int gv_srsv1 = 0;
volatile long gv_srsv2 = 0;
volatile char gv_srsv3 = 0;
volatile char *gv_srsv4 = NULL;
volatile float gv_srsv5 = 0;
volatile double gv_srsv6 = 0;

int srsv1(int x);

int srsv1(int x)
{
    return x << 3;
}

int snip_ref_shlib_var_mutatee(void)
{
    int failed = 0;
    int dont_care = 0;

    dont_care = srsv1(5);
    (void)dont_care;

    if (gv_srsv1 != 5)
        failed = 1;
    else if (gv_srsv2 != 5)
        failed = 2;
    else if (gv_srsv3 != 'e')
        failed = 3;
    else if (gv_srsv4 != (volatile char *)5)
        failed = 4;
    else if (!(gv_srsv5 == 550000.0f))   /* a NaN is a mismatch too */
        failed = 5;

    if (failed) {
        logerror("Failed snip_ref_shlib_var test with code %d\n", failed);
        logerror("\tgv_srsv1 = %d\n", gv_srsv1);
        logerror("\tgv_srsv2 = %lu\n", (unsigned long)gv_srsv2);
        logerror("\tgv_srsv3 = %c\n", gv_srsv3);
        logerror("\tgv_srsv4 = %p\n", (void *)gv_srsv4);
        logerror("\tgv_srsv5 = %f\n", (double)gv_srsv5);
        return -1;
    }
    logerror("Passed snip_ref_shlib_var test\n");
    test_passes(testname);
    return 0;
}
