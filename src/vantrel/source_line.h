/* Tests whose printed line numbers are part of their interface write
   LINE_IS(n) on the line that must be line n: the build fails when the
   source layout moves it. */
#ifndef SOURCE_LINE_H
#define SOURCE_LINE_H

#define SOURCE_LINE_CAT2(a, b) a##b
#define SOURCE_LINE_CAT(a, b) SOURCE_LINE_CAT2(a, b)
#define LINE_IS(n) \
    typedef char SOURCE_LINE_CAT(line_is_, n)[(__LINE__ == (n)) ? 1 : -1]

#endif
