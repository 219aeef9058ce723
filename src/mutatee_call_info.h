/* One row of a mutatee's test table. */
#ifndef MUTATEE_CALL_INFO_H
#define MUTATEE_CALL_INFO_H

#ifdef __cplusplus
extern "C" {
#endif

typedef enum {
    SOLO = 0,
    GROUPED = 1
} grouped_mutatee_t;

typedef int (*mutatee_entry_t)(void);

typedef struct {
    const char *testname;       /* key of "-run", test_passes and the resume log */
    mutatee_entry_t func;       /* <test>_mutatee */
    grouped_mutatee_t grouped;  /* read by nothing */
    const char *testlabel;      /* printed under -print-labels; may be null */
} mutatee_call_info_t;

extern int max_tests;

#ifdef __cplusplus
}
#endif

#endif
