/* Callbacks, expected tables and comparisons of the memory-access tests.
   The tables are indexed by the position of an access in loadsnstores's
   full sequence (every processor feature present). */
#include <stdio.h>

#include "mutatee_util.h"
#include "test_mem_util.h"

unsigned int loadCnt, storeCnt, prefeCnt, accessCnt;
unsigned int accessCntEA, accessCntBC;
int doomEA, doomBC;
void *eaList[1000];
unsigned int bcList[1000];
unsigned int accessCntEAcc, accessCntBCcc;
int doomEAcc, doomBCcc;
void *eaListCC[1000];
unsigned int bcListCC[1000];
int result_of_loadsnstores;

/* The bounds in force while the routine runs: every access resp. every
   access that takes place, with every feature present. */
unsigned int loadExp = 67;
unsigned int storeExp = 27;
unsigned int accessExp = 94;
unsigned int accessExpCC = 93;
unsigned int prefeExp = 2;

int eaExpOffset[91] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 4, 8, 4, 8, 4, 8, 4, 0, 0,
    4, 8, 12, 0, 4, 8, 12, 0, 8, 8,
    8, 0, 4, 8, 4, 0, 4, 4, 4, 0,
    4, 0, 4, 8, 0, 0, 4, 0, 0, 0,
    8, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 8, 0, 0, 12, 0, 0, 0, 44, 25,
    0, 0, 0, 0, 4, 8, 0, 0, 0, 2,
    4, 8, 0, 0, 0, 0, 0, 4, 8, 0,
    0
};

/* 94 used; the last three are read by the shifts of the reductions. */
unsigned int bcExp[97] = {
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
    4, 4, 4, 4, 4, 4, 4, 4, 1, 1,
    4, 4, 4, 4, 4, 1, 4, 4, 4, 4,
    8, 8, 4, 16, 4, 0, 4, 16, 8, 4,
    8, 8, 0, 12, 4, 16, 16, 49, 4, 4,
    4, 8, 10, 2, 4, 8, 4, 8, 10, 2,
    4, 8, 2, 2, 28, 28, 4, 4, 4, 4,
    4, 4, 4, 4, 4, 4, 4
};

void *eaExp[1000];
void *eaExpCC[1000];
unsigned int bcExpCC[1000];

const reduction mmxRed = { 2, 1, 0, 3, 49 };
const reduction sseRed = { 2, 0, 1, 3, 53 };
const reduction sse2Red = { 2, 0, 0, 2, 57 };
const reduction amdRed = { 2, 0, 1, 3, 60 };
const reduction ccRed = { 0, 0, 0, 1, 87 };
/* The probe calls that the routine skips with the block before them: the
   third (56) without SSE, the second (52) as well without MMX. */
const reduction sseProbeRed = { 0, 1, 0, 1, 56 };
const reduction mmxProbeRed = { 0, 1, 0, 1, 52 };

void countLoad(void) { loadCnt++; }
void countStore(void) { storeCnt++; }
void countPrefetch(void) { prefeCnt++; }
void countAccess(void) { accessCnt++; }

static const char *insn_name(const char *insn)
{
    return insn != NULL ? insn : "(null)";
}

/* One more record: 1 with its slot in *slot while the list has room
   below bound, else 0 with the list's flag set; the count goes up in both
   cases. */
static int next_slot(unsigned int *count, unsigned int bound, int *doom, unsigned int *slot)
{
    int room = *count < bound;

    if (room)
        *slot = *count;
    else
        *doom = 1;
    (*count)++;
    return room;
}

void listEffAddr(const char *insn, void *addr)
{
    unsigned int k;

    if (next_slot(&accessCntEA, accessExp, &doomEA, &k))
        eaList[k] = addr;
    if (debugPrint)
        printf("EA[%d] (%s):%p\n", accessCntEA, insn_name(insn), addr);
}

void listByteCnt(const char *insn, unsigned int count)
{
    unsigned int k;

    if (next_slot(&accessCntBC, accessExp, &doomBC, &k))
        bcList[k] = count;
    if (debugPrint)
        printf("BC[%d] (%s):%d\n", accessCntBC, insn_name(insn), count);
}

void listEffAddrCC(const char *insn, void *addr)
{
    unsigned int k;

    if (next_slot(&accessCntEAcc, accessExpCC, &doomEAcc, &k))
        eaListCC[k] = addr;
    if (debugPrint)
        printf("?A[%d] (%s):%p\n", accessCntEAcc, insn_name(insn), addr);
}

void listByteCntCC(const char *insn, unsigned int count)
{
    unsigned int k;

    if (next_slot(&accessCntBCcc, accessExpCC, &doomBCcc, &k))
        bcListCC[k] = count;
    if (debugPrint)
        printf("?C[%d] (%s):%d\n", accessCntBCcc, insn_name(insn), count);
}

static void shift_ea(void *list[], unsigned int from, unsigned int n, unsigned int by)
{
    unsigned int i;
    for (i = from; i < n; i++)
        list[i] = list[i + by];
}

static void shift_bc(unsigned int list[], unsigned int from, unsigned int n, unsigned int by)
{
    unsigned int i;
    for (i = from; i < n; i++)
        list[i] = list[i + by];
}

void reduceCC(const reduction x)
{
    shift_ea(eaExpCC, x.axsShift, accessExpCC, x.axsRed);
    shift_bc(bcExpCC, x.axsShift, accessExpCC, x.axsRed);
    accessExpCC -= x.axsRed;
}

void reduce(const reduction x)
{
    loadExp -= x.loadRed;
    storeExp -= x.storeRed;
    prefeExp -= x.prefeRed;
    shift_ea(eaExp, x.axsShift, accessExp, x.axsRed);
    shift_bc(bcExp, x.axsShift, accessExp, x.axsRed);
    reduceCC(x);
    accessExp -= x.axsRed;
}

/* Which data object each access's address lies in (indices inclusive);
   the accesses not listed touch the stack and stay unchecked. */
struct object_range {
    int object;
    unsigned int first, last;
};

enum { DIVARW, DFVARS, DFVARD, DFVART, DLARGE };

static const struct object_range object_ranges[] = {
    { DIVARW, 4, 14 }, { DIVARW, 16, 17 }, { DIVARW, 19, 26 }, { DIVARW, 28, 34 },
    { DIVARW, 36, 47 }, { DIVARW, 49, 51 }, { DIVARW, 55, 55 }, { DIVARW, 62, 65 },
    { DIVARW, 73, 75 }, { DIVARW, 79, 83 }, { DIVARW, 86, 88 },
    { DFVARS, 53, 54 }, { DFVARS, 60, 61 }, { DFVARS, 66, 66 }, { DFVARS, 70, 70 },
    { DFVARS, 76, 76 },
    { DFVARD, 57, 58 }, { DFVARD, 71, 71 }, { DFVARD, 77, 77 },
    { DFVART, 72, 72 }, { DFVART, 78, 78 },
    { DLARGE, 67, 69 }, { DLARGE, 84, 85 }
};

void init_test_data(void)
{
    char *objects[5];
    unsigned int r, i;
    int features;

    objects[DIVARW] = (char *)divarw;
    objects[DFVARS] = (char *)dfvars;
    objects[DFVARD] = (char *)dfvard;
    objects[DFVART] = (char *)&dfvart;
    objects[DLARGE] = (char *)dlarge;

    if (debugPrint)
        printf("divarw = %p\n", (void *)divarw);
    if (debugPrint)
        printf("dfvars = %p\n", (void *)dfvars);
    if (debugPrint)
        printf("dfvard = %p\n", (void *)dfvard);
    if (debugPrint)
        printf("&dfvart = %p\n", (void *)&dfvart);
    if (debugPrint)
        printf("&dlarge = %p\n", (void *)dlarge);

    for (r = 0; r < sizeof object_ranges / sizeof object_ranges[0]; r++)
        for (i = object_ranges[r].first; i <= object_ranges[r].last; i++)
            eaExp[i] = objects[object_ranges[r].object] + eaExpOffset[i];

    for (i = 0; i < accessExp; i++) {
        eaExpCC[i] = eaExp[i];
        bcExpCC[i] = bcExp[i];
    }
    reduceCC(ccRed);

    if (amd_features() >= 0)
        reduce(amdRed);

    /* The routine skips everything after a missing feature up to the
       3DNow! block: without SSE the SSE2 block and the third probe too,
       without MMX also the second probe.  The removals run from the
       highest index down, so each one's indices are still those of the
       full sequence. */
    features = ia32features();
    if (!(features & 0x4000000) || !(features & 0x2000000) || !(features & 0x800000))
        reduce(sse2Red);
    if (!(features & 0x2000000) || !(features & 0x800000)) {
        reduce(sseProbeRed);
        reduce(sseRed);
    }
    if (!(features & 0x800000)) {
        reduce(mmxProbeRed);
        reduce(mmxRed);
    }
}

int validateEA(void *ea1[], void *ea2[], unsigned int n)
{
    unsigned int i;
    int ok = 1;

    for (i = 0; i < n; i++) {
        if (ea1[i] != NULL && ea1[i] != ea2[i]) {
            logerror("EA Validation failed at access #%u. Expecting: %p. Got: %p.\n",
                     i + 1, ea1[i], ea2[i]);
            ok = 0;
        }
    }
    return ok;
}

int validateBC(unsigned int bc1[], unsigned int bc2[], unsigned int n)
{
    unsigned int i;
    int ok = 1;

    for (i = 0; i < n; i++) {
        if (bc1[i] != bc2[i]) {
            logerror("BC Validation failed at access #%d. Expecting: %d. Got: %d.\n",
                     (int)(i + 1), (int)bc1[i], (int)bc2[i]);
            ok = 0;
        }
    }
    return ok;
}

void test_mem_run(void (*check)(void))
{
    loadCnt = 0;
    storeCnt = 0;
    prefeCnt = 0;
    accessCnt = 0;

    /* Pending output belongs before the routine's banners. */
    fflush(stdout);
    if (setupFortranOutput() != 0)
        logstatus("Error redirecting assembly component output to log file\n");

    result_of_loadsnstores = loadsnstores(2, 3, 4);

    if (debugPrint)
        printf("\nresult=0x%x loads=%d stores=%d prefetches=%d accesses=%d\n",
               result_of_loadsnstores, loadCnt, storeCnt, prefeCnt, accessCnt);

    init_test_data();
    check();

    /* What was printed while redirected goes to the log, not to the
       restored descriptor. */
    fflush(stdout);
    if (cleanupFortranOutput() != 0)
        logstatus("Error restoring output to stdout\n");
}
