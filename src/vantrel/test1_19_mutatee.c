/* One-time code across two self-stops: during the first stop the mutator
   runs test1_19_call1, during the second test1_19_call2; each leaves its
   mark in a variable that the test checks after the stop. */

static int globalVariable19_1 = (int)0xdeadbeef;
static int globalVariable19_2 = (int)0xdeadbeef;

void test1_19_call1(void);
void test1_19_call2(void);

/* Run by the mutator as one-time code. */
void test1_19_call1(void)
{
    globalVariable19_1 = 1900100;
}

/* Run by the mutator as one-time code. */
void test1_19_call2(void)
{
    globalVariable19_2 = 1900200;
}

int test1_19_mutatee(void)
{
    int result = 0;

    stop_process_();
    if (globalVariable19_1 != 1900100) {
        logerror("**Failed test #19 (oneTimeCode)\n");
        logerror("    globalVariable19_1 contained %d, not %d as expected\n",
                 globalVariable19_1, 1900100);
        result = -1;
    }

    /* The second stop comes whatever the first check found. */
    stop_process_();
    if (globalVariable19_2 == 1900200) {
        if (result == 0) {
            logerror("Passed test #19 (oneTimeCode)\n");
            test_passes(testname);
        }
    } else {
        logerror("**Failed test #19 (oneTimeCode)\n");
        logerror("    globalVariable19_2 contained %d, not %d as expected\n",
                 globalVariable19_2, 1900200);
        result = -1;
    }
    return result;
}
