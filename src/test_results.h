#ifndef TEST_RESULTS_H
#define TEST_RESULTS_H

typedef enum {
    UNKNOWN = 0,
    PASSED = 1,
    FAILED = 2,
    SKIPPED = 3,
    CRASHED = 4
} test_results_t;

#endif
