/* Two throw sites and two catch blocks whose exception-handling entries the
   mutator reads.  func2 is called only by the mutator. */

#include <stdexcept>
#include <string>

int excp_func2();
int func2();
int excp_func1();

int excp_func2()
{
    throw std::runtime_error(std::string("exception2"));
}

int func2()
{
    try {
        excp_func2();
    } catch (const std::runtime_error &err) {
        fprintf(stderr, "%s\n", err.what());
    }
    return 4;
}

int excp_func1()
{
    throw std::runtime_error(std::string("exception1"));
}

int test_exception_mutatee(void)
{
    try {
        excp_func1();
    } catch (const std::runtime_error &err) {
        fprintf(stderr, "%s\n", err.what());
    }
    return 0;
}
