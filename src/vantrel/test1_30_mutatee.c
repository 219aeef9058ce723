/* Line information: the mutator looks up the line of test1_30_call1 and
   the addresses of its code, makes it run before the checks, and writes
   what it found into test1_30_globalVariable3 to 6 and 9.  The layout is
   part of the interface: test1_30_globalVariable7 holds the number of its
   own line, and test1_30_call1 stands whole on the next line, alone. */

#include "vantrel/source_line.h"

/* The unit's path as the failure reports print it: one fixed text in
   every build, not the path the compiler was given. */
#define TEST1_30_SOURCE "../src/../src/vantrel/test1_30_mutatee"

unsigned long test1_30_globalVariable3 = 0;
unsigned long test1_30_globalVariable4 = 0;
unsigned long test1_30_globalVariable5 = 0;
unsigned long test1_30_globalVariable6 = 0;
unsigned long test1_30_globalVariable8 = 0;
unsigned long test1_30_globalVariable9 = 0;

static unsigned long globalVariable30_1 = 0;
static unsigned long globalVariable30_2 = 0;

void test1_30_call1(void);
static void func30_2(void);

static void func30_2(void)
{
    int a = 1, b = 2;
    dummy3__ = a + b;
}

/* The mutator's addresses must lie within [test1_30_call1,
   test1_30_globalVariable9]; its line must be test1_30_call1's. */
int test1_30_mutatee(void)
{
    func30_2();

    if (test1_30_globalVariable3 &&
        (test1_30_globalVariable3 < globalVariable30_2 ||
         test1_30_globalVariable3 > test1_30_globalVariable9)) {
        logerror("**Failed** test #30 (line information) in %s[%d]\n", TEST1_30_SOURCE, __LINE__);
        return -1;
    }
    if (test1_30_globalVariable4 &&
        (test1_30_globalVariable4 < globalVariable30_2 ||
         test1_30_globalVariable4 > test1_30_globalVariable9)) {
        logerror("**Failed** test #30 (line information) in %s[%d]\n", TEST1_30_SOURCE, __LINE__);
        return -1;
    }
    if (test1_30_globalVariable5 &&
        (test1_30_globalVariable5 < globalVariable30_2 ||
         test1_30_globalVariable5 > test1_30_globalVariable9)) {
        logerror("**Failed** test #30 (line information) in %s[%d]\n", TEST1_30_SOURCE, __LINE__);
        logerror("gv30_5 = %lu, gv30_2 = %lu, gv30_9 = %lu\n", test1_30_globalVariable5,
                 globalVariable30_2, test1_30_globalVariable9);
        return -1;
    }
    if (test1_30_globalVariable6 && test1_30_globalVariable6 != globalVariable30_1) {
        logerror("**Failed** test #30 (line information) in %s[%d]\n", TEST1_30_SOURCE, __LINE__);
        logerror("gv30_6 = %lu, gv30_1 = %lu, should be equal and nonzero!\n",
                 test1_30_globalVariable6, globalVariable30_1);
        return -1;
    }

    logerror("Passed test #30 (line information)\n");
    test_passes(testname);
    return 0;
}

/* Blank lines below keep test1_30_call1 on line 79. */







unsigned long test1_30_globalVariable7 = __LINE__; LINE_IS(78);
void test1_30_call1(void) { globalVariable30_1 = __LINE__; globalVariable30_2 = (unsigned long)test1_30_call1; }
