/* Templates: func_cpp uses the int and char instances of sample_template;
   the double instance is instantiated explicitly so that it exists as
   well.  The mutator is to call test5_7_passed. */
#include "cpp_test.h"

template_test test5_7_test7;

static int passed = 0;

template <class T> T sample_template<T>::content()
{
    T ret = item;
    return ret;
}

/* After the definition of content, so that its double instance exists. */
template class sample_template<double>;

/* Called only by the mutator. */
void test5_7_passed()
{
    passed = 1;
    logerror("Passed test #7 (template)\n");
}

void template_test::func_cpp()
{
    int int7 = 7;
    char char7 = 'c';
    sample_template<int> item7_1(int7);
    sample_template<char> item7_2(char7);

    item7_1.content();
    item7_2.content();
}

int test5_7_mutatee(void)
{
    test5_7_test7.template_test::func_cpp();
    if (passed) {
        test_passes(testname);
        return 0;
    }
    return -1;
}
