/* What the memory-access tests share: the routine loadsnstores and its data
   (test6LS-x86.s), the callbacks that the mutator's instrumentation of the
   routine calls, the counters and lists they fill, the expected counts and
   tables, and the comparisons.  Everything here keeps C linkage. */
#ifndef TEST_MEM_UTIL_H
#define TEST_MEM_UTIL_H

#ifdef __cplusplus
extern "C" {
#endif

/* ---- the assembly unit ---- */
int loadsnstores(int a, int b, int c);
int ia32features(void);
int amd_features(void);

extern int divarw[4];
extern float dfvars[4];
extern double dfvard[4];
extern long double dfvart;
extern unsigned char dlarge[512];

/* ---- recording ---- */
extern unsigned int loadCnt, storeCnt, prefeCnt, accessCnt;
extern unsigned int accessCntEA, accessCntBC;
extern int doomEA, doomBC;
extern void *eaList[1000];
extern unsigned int bcList[1000];
extern unsigned int accessCntEAcc, accessCntBCcc;
extern int doomEAcc, doomBCcc;
extern void *eaListCC[1000];
extern unsigned int bcListCC[1000];
extern int result_of_loadsnstores;

void countLoad(void);
void countStore(void);
void countPrefetch(void);
void countAccess(void);
void listEffAddr(const char *insn, void *addr);
void listByteCnt(const char *insn, unsigned int count);
void listEffAddrCC(const char *insn, void *addr);
void listByteCntCC(const char *insn, unsigned int count);

/* ---- expectations ---- */
extern unsigned int loadExp, storeExp, accessExp, accessExpCC, prefeExp;
extern int eaExpOffset[91];
extern unsigned int bcExp[97];
extern void *eaExp[1000];
extern void *eaExpCC[1000];
extern unsigned int bcExpCC[1000];

/* Removes axsRed accesses from index axsShift on, and the loads, stores
   and prefetches among them from the expected counts. */
typedef struct reduction {
    unsigned int loadRed;
    unsigned int storeRed;
    unsigned int prefeRed;
    unsigned int axsRed;
    unsigned int axsShift;
} reduction;

extern const reduction mmxRed, sseRed, sse2Red, amdRed, ccRed;
extern const reduction mmxProbeRed, sseProbeRed;

void init_test_data(void);
int validateEA(void *ea1[], void *ea2[], unsigned int n);
int validateBC(unsigned int bc1[], unsigned int bc2[], unsigned int n);
void reduce(const reduction x);
void reduceCC(const reduction x);

/* Steps shared by every test's entry function: runs the routine once with
   standard output in the log, builds the expectations and calls check. */
void test_mem_run(void (*check)(void));

#ifdef __cplusplus
}
#endif

#endif
