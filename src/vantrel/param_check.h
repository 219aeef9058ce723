/* Checks of the int parameters that a test function copies into an array:
   parameter i (from 1) must hold first + i - 1. */
#ifndef PARAM_CHECK_H
#define PARAM_CHECK_H

/* 1 when every parameter holds its expected value. */
static inline int params_as_expected(const int *p, int n, int first)
{
    int i;
    for (i = 0; i < n; i++)
        if (p[i] != first + i)
            return 0;
    return 1;
}

/* Logs `line` (parameter number, value found, value expected) for each
   parameter that does not hold its expected value, in order. */
static inline void report_wrong_params(const char *line, const int *p, int n, int first)
{
    int i;
    for (i = 0; i < n; i++)
        if (p[i] != first + i)
            logerror(line, i + 1, p[i], first + i);
}

#endif
