/* Body shared by the two trampoline-guard tests.  The instrumentation of
   test1_<N>_func2 calls test1_<N>_func3, whose own instrumentation calls
   test1_<N>_func4 with 1 (before it) and 2 (after it); each of those nested
   calls runs only when the trampoline guard lets it, so globalVariable<N>_4
   ends at 0 (guard stopped both), 1 or 2 (one), or 3 (neither).

   The including unit defines GUARD_N (the test's number), GUARD_EXPECTED
   (the passing value of globalVariable<N>_4) and GUARD_DESC (the test's
   description in its report lines). */

#define GUARD_STR2(x) #x
#define GUARD_STR(x) GUARD_STR2(x)
#define GUARD_NAME2(a, n, b) a##n##b
#define GUARD_NAME(a, n, b) GUARD_NAME2(a, n, b)
#define GUARD_VAR(k) GUARD_NAME(globalVariable, GUARD_N, _##k)
#define GUARD_FUNC(k) GUARD_NAME(test1_, GUARD_N, _func##k)

#define GUARD_HEADER "**Failed** test #" GUARD_STR(GUARD_N) " (" GUARD_DESC ")\n"

static int GUARD_VAR(1) = 0;
static int GUARD_VAR(2) = 0;
static int GUARD_VAR(3) = 0;
static int GUARD_VAR(4) = 0;

void GUARD_FUNC(2)(void)
{
    GUARD_VAR(2) = 1;
}

void GUARD_FUNC(3)(void)
{
    GUARD_VAR(3) = 1;
}

void GUARD_FUNC(4)(int value)
{
    if (value == 0)
        logerror("func_" GUARD_STR(GUARD_N) "_4 called with value = 0 !\n");
    GUARD_VAR(4) += value;
}

int GUARD_NAME(test1_, GUARD_N, _mutatee)(void)
{
    GUARD_VAR(1) = 0;
    GUARD_VAR(2) = 0;
    GUARD_VAR(3) = 0;
    GUARD_VAR(4) = 0;

    GUARD_FUNC(2)();

    if (GUARD_VAR(3) != 1) {
        logerror(GUARD_HEADER);
        logerror("    globalVariable" GUARD_STR(GUARD_N)
                 "_3 = %d, should be 1 (no instrumentation got executed?).\n", GUARD_VAR(3));
        return -1;
    }
    if (GUARD_VAR(4) == GUARD_EXPECTED) {
        test_passes(testname);
        logerror("Passed test #" GUARD_STR(GUARD_N) " (" GUARD_DESC ")\n");
        return 0;
    }
    logerror(GUARD_HEADER);
    logerror("    globalVariable" GUARD_STR(GUARD_N) "_4 = %d, should be "
             GUARD_STR(GUARD_EXPECTED) ".\n", GUARD_VAR(4));
    /* The passing value never gets here, so one table explains both tests. */
    switch (GUARD_VAR(4)) {
    case 0:
        logerror("    Recursive guard works fine.\n");
        break;
    case 1:
        logerror("    Pre-instr recursive guard does not work.\n");
        break;
    case 2:
        logerror("    Post-instr recursive guard does not work.\n");
        break;
    case 3:
        logerror("    None of the recursive guards work.\n");
        break;
    default:
        logerror("    Something is really wrong.\n");
        break;
    }
    return -1;
}
