/* Wrapper around every test unit: the build compiles one copy of it per
   test with MUTATEE_TEST set to the test's name, MUTATEE_GROUPED to 1 in a
   group build, 0 in a solo build, and MUTATEE_SOURCE naming the test's
   source, which it includes last; a solo build also gets its one-row test
   table here. */
#include "mutatee_util.h"

#ifndef MUTATEE_TEST
#error "MUTATEE_TEST names the test this unit holds"
#endif
#ifndef MUTATEE_GROUPED
#error "MUTATEE_GROUPED is 1 in a group build, 0 in a solo build"
#endif
#ifndef MUTATEE_SOURCE
#error "MUTATEE_SOURCE names the test's source"
#endif

#define MUTATEE_STR2(x) #x
#define MUTATEE_STR(x) MUTATEE_STR2(x)
#define MUTATEE_CAT2(a, b) a##b
#define MUTATEE_CAT(a, b) MUTATEE_CAT2(a, b)

#ifdef __cplusplus
#define MUTATEE_EXTERN_C extern "C"
#else
#define MUTATEE_EXTERN_C
#endif

static const char *testname = MUTATEE_STR(MUTATEE_TEST);
static int groupable_mutatee = MUTATEE_GROUPED;

MUTATEE_EXTERN_C const char *MUTATEE_CAT(kill_compiler_warnings_, MUTATEE_TEST)(void);
MUTATEE_EXTERN_C const char *MUTATEE_CAT(kill_compiler_warnings_, MUTATEE_TEST)(void)
{
    int foo = groupable_mutatee;
    const char *bar = testname;
    return bar + foo;
}

/* The entry function keeps its plain name in every build. */
MUTATEE_EXTERN_C int MUTATEE_CAT(MUTATEE_TEST, _mutatee)(void);

#if !MUTATEE_GROUPED
#ifdef __cplusplus
extern "C" {
#endif
mutatee_call_info_t mutatee_funcs[] = {
    { MUTATEE_STR(MUTATEE_TEST), MUTATEE_CAT(MUTATEE_TEST, _mutatee), SOLO, "@<label>@" }
};
int runTest[1];
int passedTest[1];
int max_tests = 1;
#ifdef __cplusplus
}
#endif
#endif

#include MUTATEE_SOURCE
