/* Monitor a dynamic call site: test1_40_call5 calls its argument through a
   pointer; the mutator instruments that indirect call so that each call
   reports its callee and its call site to test1_40_monitorFunc, which
   records the first three.  The mutator also writes the addresses it
   expects into the test1_40_addr_* variables, and the test compares.

   The line numbers that the reports print are part of the interface: each
   report stands on the line it prints, which LINE_IS checks at compile
   time. */

#include "vantrel/source_line.h"

typedef void (*intFuncArg)(void);

unsigned int test1_40_addr_of_call1 = 0;
unsigned int test1_40_addr_of_call2 = 0;
unsigned int test1_40_addr_of_call3 = 0;
unsigned int test1_40_callsite5_addr = 0;

static unsigned int gv40_call40_1_addr = 0xffffffff;
static unsigned int gv40_call40_2_addr = 0xffffffff;
static unsigned int gv40_call40_3_addr = 0xffffffff;
static unsigned int gv40_call40_5_addr1 = 0xffffffff;
static unsigned int gv40_call40_5_addr2 = 0xffffffff;
static unsigned int gv40_call40_5_addr3 = 0xffffffff;
static int call_counter = 0;
static int gvDummy40 = 0;

void test1_40_call1(void);
void test1_40_call2(void);
void test1_40_call3(void);
void test1_40_call4(void);
int test1_40_call5(intFuncArg callme);
void test1_40_monitorFunc(unsigned int callee_addr, unsigned int callsite_addr);

/* The addresses are 32-bit integers; print them as the pointers they are. */
#define ADDR(a) ((void *)(uintptr_t)(a))

void test1_40_call1(void)
{
    gvDummy40 += 401;
}

void test1_40_call2(void)
{
    gvDummy40 += 402;
}

void test1_40_call3(void)
{
    gvDummy40 += 403;
}

void test1_40_call4(void)
{
    gvDummy40 -= 1;
}

/* Blank lines below keep each report on the line it prints. */






























static int test1_40_failed;

int test1_40_mutatee(void)
{
    test1_40_failed = 0;

    test1_40_call5(test1_40_call1);
    test1_40_call5(test1_40_call2);
    test1_40_call5(test1_40_call3);

    /* The recorded callees must be the three functions, in call order;
       all three calls go through one call instruction, whose address the
       mutator reported once.  Each report prints its own line. */

    /* the first callee */
    if (test1_40_addr_of_call1 != gv40_call40_1_addr) {
        logerror("Failed test #40 (monitor dynamic call site)\n");
        logerror("%s[%d]: addr %p != addr %p\n", __FILE__, __LINE__, ADDR(test1_40_addr_of_call1), ADDR(gv40_call40_1_addr)); LINE_IS(107);
        test1_40_failed = 1;
    }

    /* the second callee */
    if (test1_40_addr_of_call2 != gv40_call40_2_addr) {
        logerror("Failed test #40 (monitor dynamic call site)\n");
        logerror("%s[%d]: addr %p != addr %p\n", __FILE__, __LINE__, ADDR(test1_40_addr_of_call2), ADDR(gv40_call40_2_addr)); LINE_IS(114);
        test1_40_failed = 1;
    }

    /* the third callee */
    if (test1_40_addr_of_call3 != gv40_call40_3_addr) {
        logerror("Failed test #40 (monitor dynamic call site)\n");
        logerror("%s[%d]: addr %p != addr %p\n", __FILE__, __LINE__, ADDR(test1_40_addr_of_call3), ADDR(gv40_call40_3_addr)); LINE_IS(121);
        test1_40_failed = 1;
    }

    /* the site of the first call */
    if (test1_40_callsite5_addr != gv40_call40_5_addr1) {
        logerror("Failed test #40 (monitor dynamic call site)\n");
        logerror("%s[%d]: addr %p != addr %p\n", __FILE__, __LINE__, ADDR(test1_40_callsite5_addr), ADDR(gv40_call40_5_addr1)); LINE_IS(128);
        test1_40_failed = 1;
    }

    /* the site of the second call */
    if (test1_40_callsite5_addr != gv40_call40_5_addr2) {
        logerror("Failed test #40 (monitor dynamic call site)\n");
        logerror("%s[%d]: addr %p != addr %p\n", __FILE__, __LINE__, ADDR(test1_40_callsite5_addr), ADDR(gv40_call40_5_addr2)); LINE_IS(135);
        test1_40_failed = 1;
    }

    /* the site of the third call */
    if (test1_40_callsite5_addr != gv40_call40_5_addr3) {
        logerror("Failed test #40 (monitor dynamic call site)\n");
        logerror("%s[%d]: addr %p != addr %p\n", __FILE__, __LINE__, ADDR(test1_40_callsite5_addr), ADDR(gv40_call40_5_addr3)); LINE_IS(142);
        test1_40_failed = 1;
    }

    if (test1_40_failed)
        return -1;
    logerror("Passed test #40 (monitor dynamic call site)\n");
    fflush(NULL);
    test_passes(testname);
    return 0;
}

/* Blank lines below keep each report on the line it prints. */












/* Holds the one dynamic call site: the call through callme. */
int test1_40_call5(intFuncArg callme)
{
    int ret = 0;
    intFuncArg tocall = callme;

    test1_40_call4();
    if (tocall != NULL)
        tocall();
    else
        logerror("%s[%d]:  FIXME!\n", __FILE__, __LINE__); LINE_IS(177);
    return ret;
}

/* Blank lines below keep each report on the line it prints. */








/* Called by the mutator's code at the dynamic call site. */
void test1_40_monitorFunc(unsigned int callee_addr, unsigned int callsite_addr)
{
    if (call_counter == 0) {
        gv40_call40_5_addr1 = callsite_addr;
        gv40_call40_1_addr = callee_addr;
        call_counter++;
    } else if (call_counter == 1) {
        gv40_call40_5_addr2 = callsite_addr;
        gv40_call40_2_addr = callee_addr;
        call_counter++;
    } else if (call_counter == 2) {
        gv40_call40_5_addr3 = callsite_addr;
        gv40_call40_3_addr = callee_addr;
        call_counter++;
    } else {
        logerror("%s[%d]:  FIXME! call counter = %d\n", __FILE__, __LINE__, call_counter); LINE_IS(206);
    }
}
