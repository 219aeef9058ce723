/* Replace functions: the mutator replaces test1_22_call1 by
   test1_22_call2 (program -> program), test1_22_call3 by a function of
   libtestA.so (program -> library), the library's call22_5a by another of
   its functions (library -> library) and its call22_6 by test1_22_call7
   (library -> program).  Each call's result shows which ran. */

#include <dlfcn.h>

#ifdef __cplusplus
extern "C" {
#endif
void *loadDynamicLibrary(char *name);
void *getFuncFromDLL(void *libhandle, char *func_name);
#ifdef __cplusplus
}
#endif

typedef int (*call_type)(int);

static const char *libNameA = "libtestA.so";
static volatile int unused = 0;

int test1_22_call1(int x);
int test1_22_call2(int x);
int test1_22_call3(int x);
int test1_22_call7(int x);

/* dlopen leaves errno alone: the loader's own text follows perror's. */
static void report_loader_error(const char *what)
{
    const char *why;

    perror(what);
    why = dlerror();
    if (why)
        fprintf(stderr, "%s\n", why);
}

void *loadDynamicLibrary(char *name)
{
    int dlopenMode = RTLD_NOW;
    void *handle = dlopen(name, dlopenMode);

    if (!handle)
        report_loader_error("The mutatee couldn't load a dynamic library");
    return handle;
}

/* A null handle looks in the program's default global scope. */
void *getFuncFromDLL(void *libhandle, char *func_name)
{
    void *result = dlsym(libhandle, func_name);

    if (!result)
        report_loader_error("The mutatee couldn't find a function");
    return result;
}

int test1_22_call1(int x)
{
    return x + 2200100;
}

/* The replacement of test1_22_call1. */
int test1_22_call2(int x)
{
    return x + 2200200;
}

int test1_22_call3(int x)
{
    return x + 2200300;
}

/* The replacement of the library's call22_6. */
int test1_22_call7(int x)
{
    return x + 2200700;
}

int test1_22_mutatee(void)
{
    int retval = 0;
    call_type call22_5, call22_6;
    void *handleA;
    char dlopenName[128];
    char name22_5[] = "call22_5a";
    char name22_6[] = "call22_6";
    int result;

    unused = snprintf(dlopenName, sizeof dlopenName, "%s", libNameA);
    handleA = loadDynamicLibrary(dlopenName);
    if (!handleA) {
        logerror("**Failed test #22 (replaceFunction)\n");
        logerror("  Mutatee couldn't get handle for %s\n", libNameA);
        retval = -1;
    }

    call22_5 = (call_type)getFuncFromDLL(handleA, name22_5);
    if (!call22_5) {
        logerror("**Failed test #22 (replaceFunction)\n");
        logerror("  Mutatee couldn't get handle for call22_5 in %s\n", libNameA);
        retval = -1;
    }
    call22_6 = (call_type)getFuncFromDLL(handleA, name22_6);
    if (!call22_6) {
        logerror("**Failed test #22 (replaceFunction)\n");
        logerror("  Mutatee couldn't get handle for call22_6 in %s\n", libNameA);
        retval = -1;
    }

    result = test1_22_call1(10);
    if (result != 2200210) {
        logerror("**Failed test #22 (replace function) (a.out -> a.out)\n");
        retval = -1;
    }
    result = test1_22_call3(20);
    if (result != 2200420) {
        logerror("**Failed test #22 (replace function) (a.out -> shlib)\n");
        retval = -1;
    }
    if (call22_5) {
        result = call22_5(30);
        if (result != 2200550) {
            logerror("**Failed test #22 (replace function) (shlib -> shlib)\n");
            retval = -1;
        }
    }
    if (call22_6) {
        result = call22_6(40);
        if (result != 2200740) {
            logerror("**Failed test #22 (replace function) (shlib -> a.out)\n");
            retval = -1;
        }
    }

    if (retval == 0) {
        logerror("Passed test #22 (replace function)\n");
        test_passes(testname);
    }
    return retval;
}
