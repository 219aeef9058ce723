/* Unary operators: the snippets in test1_25_call1 store &globalVariable1 into
   globalVariable2, *globalVariable2 into globalVariable3, -globalVariable4
   into globalVariable5 and -globalVariable6 into globalVariable7. */

int test1_25_globalVariable1 = 0;
/* A pointer, unlike its neighbours, because it has to receive the address of
   test1_25_globalVariable1. */
int *test1_25_globalVariable2 = NULL;
int test1_25_globalVariable3 = 0;
int test1_25_globalVariable4 = 0;
int test1_25_globalVariable5 = 0;
int test1_25_globalVariable6 = 0;
int test1_25_globalVariable7 = 0;

static int test_failed = 0;

/* Two's-complement negation, defined for every value (INT_MIN included). */
#define NEGATE25(x) ((int)(0u - (unsigned int)(x)))

/* The body touches none of the checked globals, so without the snippets the values set by the
   entry stay as they are and the checks fail. */
void test1_25_call1(void)
{
    int dummy1__ = 1;
    int dummy2__ = 2;
    dummy3__ = dummy1__ + dummy2__;
}

/* A failing check's line, after the header when it is the first. */
#define FAIL25(...)                                                  \
    do {                                                             \
        if (!test_failed)                                            \
            logerror("**Failed** test #25 (unary operators)\n");     \
        test_failed = 1;                                             \
        logerror(__VA_ARGS__);                                       \
    } while (0)

int test1_25_mutatee(void)
{
    /* Start values go in before the call, and the targets 2, 3, 5 and 7 get values that differ
       from their expected results, so a snippet that did not run is noticed. */
    test1_25_globalVariable1 = 25000001;
    /* A placeholder address that is compared and printed here but not dereferenced; the snippet
       that reads through this pointer needs the real address stored first. */
    test1_25_globalVariable2 = (int *)25000002;
    test1_25_globalVariable3 = 25000003;
    test1_25_globalVariable4 = 25000004;
    test1_25_globalVariable5 = 25000005;
    /* Negative on purpose to the check: its negation is the positive 25000006, while
       test1_25_globalVariable4 covers the opposite sign. */
    test1_25_globalVariable6 = -25000006;
    test1_25_globalVariable7 = 25000007;

    test1_25_call1();

    if (test1_25_globalVariable2 != &test1_25_globalVariable1) {
        FAIL25("    test1_25_globalVariable2 = %p, not %p\n",
               (void *)test1_25_globalVariable2, (void *)&test1_25_globalVariable1);
    }
    /* Expects 25000001, the value reached through the pointer; the start value 25000003 would
       fail. */
    if (test1_25_globalVariable3 != test1_25_globalVariable1) {
        FAIL25("    test1_25_globalVariable3 = %d, not %d\n",
               test1_25_globalVariable3, test1_25_globalVariable1);
    }
    /* With 25000004 as operand the expected result is -25000004; the operand is read again here,
       so it must not have changed. */
    if (test1_25_globalVariable5 != NEGATE25(test1_25_globalVariable4)) {
        FAIL25("    test1_25_globalVariable5 = %d, not %d\n",
               test1_25_globalVariable5, NEGATE25(test1_25_globalVariable4));
    }
    if (test1_25_globalVariable7 != NEGATE25(test1_25_globalVariable6)) {
        FAIL25("    test1_25_globalVariable7 = %d, not %d\n",
               test1_25_globalVariable7, NEGATE25(test1_25_globalVariable6));
    }

    /* The checks above do not stop at the first mismatch, so the log shows all that failed. */
    if (test_failed)
        return -1;
    logerror("Passed test #25 (unary operators)\n");
    test_passes(testname);
    return 0;
}
