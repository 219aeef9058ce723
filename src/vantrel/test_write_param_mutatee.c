/* The mutator rewrites the eight parameters of test_write_param_call1 (to
   1..8) and test_write_param_call2 (to 11..18), and replaces the return
   values of test_write_param_call3 (by 20) and test_write_param_call4 (by
   30). */

static int test_passed = 1;

void test_write_param_call1(long p1, long p2, long p3, long p4,
                            long p5, long p6, long p7, long p8);
void test_write_param_call2(long p1, long p2, long p3, long p4,
                            long p5, long p6, long p7, long p8);
int test_write_param_call3(void);
int test_write_param_call4(void);
int test_write_param_func(void);

/* Logs each of the eight parameters that is not base+1 .. base+8. */
#define CHECK_PARAMS(call, base)                                              \
    do {                                                                      \
        long p_[8];                                                           \
        int k_;                                                               \
        p_[0] = p1; p_[1] = p2; p_[2] = p3; p_[3] = p4;                       \
        p_[4] = p5; p_[5] = p6; p_[6] = p7; p_[7] = p8;                       \
        for (k_ = 0; k_ < 8; k_++) {                                          \
            if (p_[k_] != (base) + k_ + 1) {                                  \
                logerror("parameter p%d is incorrect in " call "\n", k_ + 1); \
                test_passed = 0;                                              \
            }                                                                 \
        }                                                                     \
    } while (0)

void test_write_param_call1(long p1, long p2, long p3, long p4,
                            long p5, long p6, long p7, long p8)
{
    CHECK_PARAMS("call1", 0);
}

void test_write_param_call2(long p1, long p2, long p3, long p4,
                            long p5, long p6, long p7, long p8)
{
    CHECK_PARAMS("call2", 10);
}

int test_write_param_call3(void)
{
    return 0;
}

int test_write_param_call4(void)
{
    return 0;
}

int test_write_param_func(void)
{
    test_write_param_call1(0, 0, 0, 0, 0, 0, 0, 0);
    test_write_param_call2(0, 0, 0, 0, 0, 0, 0, 0);
    if (test_write_param_call3() != 20) {
        test_passed = 0;
        logerror("Return value for call3 was incorrect\n");
    }
    if (test_write_param_call4() != 30) {
        test_passed = 0;
        logerror("Return value for call4 was incorrect\n");
    }
    if (test_passed == 0) {
        logerror("test_write_param failed");
        return -1;
    }
    return 0;
}

int test_write_param_mutatee(void)
{
    /* Only a run whose checks all held (a result of 0) passes. */
    if (test_write_param_func() != 0)
        return -1;
    test_passes(testname);
    return 0;
}
