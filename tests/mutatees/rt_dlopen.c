/* Test-only solo mutatee that loads the outside test libraries by name, as
   the mutatees do, and calls what they export. */
#include <dlfcn.h>

typedef int (*int_fn)(int);

static int failures = 0;

static void *load(const char *name, int mode)
{
    void *h = dlopen(name, mode);
    if (h == NULL) {
        logerror("rt_dlopen: %s: %s\n", name, dlerror());
        failures++;
    }
    return h;
}

static void *find(void *h, const char *sym)
{
    void *p = h != NULL ? dlsym(h, sym) : NULL;
    if (p == NULL) {
        logerror("rt_dlopen: symbol %s not found\n", sym);
        failures++;
    }
    return p;
}

/* The named function of library h, called with 1, logged with its result. */
static void call(void *h, const char *sym)
{
    int_fn f = (int_fn)find(h, sym);
    if (f != NULL)
        logstatus("%s(1) = %d\n", sym, f(1));
}

int rt_dlopen_mutatee(void)
{
    static const char *const functions[] = {
        "call22_5a", "call22_6", "relocation_test_function1", "relocation_test_function2"
    };
    static const char *const variables[] = {
        "relocation_test_variable1", "relocation_test_variable2"
    };
    void *a = load("libtestA.so", RTLD_NOW);
    void *m32 = load("libtestA_m32.so", RTLD_LAZY);
    void *b = load("./libtestB.so", RTLD_LAZY);
    unsigned i;

    for (i = 0; i < sizeof functions / sizeof functions[0]; i++)
        call(a, functions[i]);
    for (i = 0; i < sizeof variables / sizeof variables[0]; i++) {
        int *v = (int *)find(a, variables[i]);
        if (v != NULL)
            logstatus("%s = %d\n", variables[i], *v);
    }
    call(m32, "call22_6");
    if (b != NULL)
        dlclose(b);
    if (m32 != NULL)
        dlclose(m32);
    if (a != NULL)
        dlclose(a);
    if (failures == 0)
        test_passes(testname);
    return failures == 0 ? 0 : -1;
}
