/* The mutator follows three indirect call sites in call2_dispatch whose
   targets change from one pass to the next, then ends the idle spin by
   writing 0 into mutateeIdle.  The verdict is the mutator's. */

typedef int (*intFuncArg)(int);

static int mutateeIdle = 0;

int call2_zero(void);
int call2_1(int arg);
int call2_2(int arg);
int call2_3(int arg);
int call2_4(int arg);
int call2_dispatch(intFuncArg callme, int arg);
void func2_1(void);

int call2_zero(void)
{
    return 0;
}

int call2_1(int arg)
{
    return arg + 1;
}

int call2_2(int arg)
{
    return arg + 2;
}

int call2_3(int arg)
{
    return arg + 3;
}

int call2_4(int arg)
{
    return arg + 4;
}

/* Three separate indirect calls, one per value of the selector, which
   moves on after each. */
int call2_dispatch(intFuncArg callme, int arg)
{
    static int callsite_selector = 0;
    int ret;
    intFuncArg tocall;

    tocall = callme;
    ret = call2_zero();
    if (callme == NULL) {
        logerror("%s[%d]:  FIXME!\n", "../src/../src/vantrel/test_callback_1_mutatee", 78);
        return -1;
    }
    if (callsite_selector == 0) {
        ret = tocall(arg);
        callsite_selector++;
    } else if (callsite_selector == 1) {
        ret = tocall(arg + 1);
        callsite_selector++;
    } else if (callsite_selector == 2) {
        ret = tocall(arg + 2);
        callsite_selector = 0;
    }
    if (ret)
        ret = call2_zero();
    return ret;
}

void func2_1(void)
{
    int nextfunc = 1;
    unsigned int i;

    for (i = 0; i < 8; i++) {
        switch (nextfunc) {
        case 1:
            call2_dispatch(call2_1, (int)i);
            break;
        case 2:
            call2_dispatch(call2_2, (int)i);
            break;
        case 3:
            call2_dispatch(call2_3, (int)i);
            break;
        case 4:
            call2_dispatch(call2_4, (int)i);
            break;
        }
        nextfunc = nextfunc == 4 ? 1 : nextfunc + 1;
    }

    /* Busy until the mutator writes 0; the read is volatile so that it is
       made on every pass whatever the optimisation. */
    mutateeIdle = 1;
    while (*(volatile int *)&mutateeIdle)
        ;
}

int test_callback_1_mutatee(void)
{
    func2_1();
    return 0;
}
