/* Types, variables of those types and typed locals that the mutator's
   type reader looks up; nothing here calls the two functions. */

#include <stdio.h>

/* Values step by 20 from 20, so no enumerator is zero. */
enum enum1 { ef1_1 = 20, ef1_2 = 40, ef1_3 = 60, ef1_4 = 80 };

struct mystruct {
    int elem1;
    double elem2;
    char elem3;
    float elem4;
};

typedef void (*func_ptr_typedef_t)(int);
/* The length 256 belongs to the type, so my_array needs no bound of its own. */
typedef int int_array_t[256];
typedef int *my_intptr_t;
typedef int int_alias_t;

union my_union {
    float my_float;
    int my_int;
};

enum enum1 e1;
struct mystruct ms;
const char *my_string = "my_string";
union my_union u1;

void my_test_type_info_func(int foo);
void my_test_type_info_func2(void);

void my_test_type_info_func(int foo)
{
    int_array_t my_array;
    int rr;
    my_intptr_t ip;
    int_alias_t r;

    rr = 0;
    ip = &rr;
    /* fprintf returns the number of characters written: for foo 5 the text takes 26, so r is 26. */
    r = fprintf(stderr, "booga booga: %d: %s\n", foo, my_string);
    if (r) {
        *ip = r;
        /* Since ip points at rr, the store through it has already put r into rr, and the three
           stores below copy that count. */
        e1 = ef1_1;
        u1.my_int = rr;
        ms.elem1 = rr;
        my_array[0] = rr;
    }
}

void my_test_type_info_func2(void)
{
    func_ptr_typedef_t myfuncptr2;
    void (*myfuncptr)(int);

    myfuncptr2 = my_test_type_info_func;
    myfuncptr = my_test_type_info_func;
    myfuncptr2(5);
    myfuncptr(6);
}

int test_type_info_mutatee(void)
{
    return 0;
}
