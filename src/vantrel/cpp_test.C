/* The class family's globals and its shared reporting function. */
#include "mutatee_util.h"
#include "cpp_test.h"

int CPP_DEFLT_ARG = 1024;
int passedTestCPP[13];

/* Records test number `test` and logs its pass text; numbers above 12 are
   ignored, negative ones and those without a text only logged as invalid. */
void cpp_test_util::call_cpp(int test)
{
    if (test > 12)
        return;
    if (test >= 0)
        passedTestCPP[test] = 1;

    switch (test) {
    case 1:
        logerror("Passed test #1 (C++ argument pass)\n");
        break;
    case 2:
        logerror("Passed test #2 (overload function)\n");
        break;
    case 3:
        logerror("Passed test #3 (overload operator)\n");
        break;
    case 4:
        logerror("Passed test #4 (static member)\n");
        break;
    case 5:
        logerror("Passed test #5 (namespace)\n");
        break;
    case 7:
        logerror("Passed test #7 (template)\n");
        break;
    case 8:
        logerror("Passed test #8 (declaration)\n");
        break;
    case 9:
        logerror("Passed test #9 (derivation)\n");
        break;
    case 12:
        logerror("Passed test #12 (C++ member function)\n");
        break;
    default:
        logerror("\tInvalid test %d requested\n", test);
        logerror("\tThis invalid test# is most likely caused by the C++ class member function argument passing\n");
        break;
    }
}
