/* The types and variables that the mutator reads, serialises and reads
   back; sf_my_test_type_info_func is never called here. */

#include <stdio.h>

enum sf_enum1 { sf1_1 = 20, sf1_2 = 40, sf1_3 = 60, sf1_4 = 80 };

struct sf_mystruct {
    int sf_elem1;
    long sf_elem2;
    char sf_elem3;
    float sf_elem4;
};

typedef int sf_int_array_t[256];
typedef int *sf_my_intptr_t;
typedef int sf_int_alias_t;

union sf_my_union {
    char *sf_my_str;
    int sf_my_int;
};

enum sf_enum1 sf_e1;
struct sf_mystruct sf_ms;
sf_int_array_t sf_my_array;
union sf_my_union sf_u1;
int test_lexigon_ser_funcs_var1 = 0;

void sf_my_test_type_info_func(int foo);

void sf_my_test_type_info_func(int foo)
{
    int rr;
    sf_my_intptr_t ip;
    sf_int_alias_t r;

    rr = 0;
    ip = &rr;
    r = fprintf(stderr, "booga booga: %d\n", foo);
    if (r) {
        *ip = r;
        sf_e1 = sf1_1;
        sf_u1.sf_my_int = rr;
        sf_ms.sf_elem1 = rr;
        sf_my_array[0] = rr;
    }
}

int test_lexigon_ser_funcs_mutatee(void)
{
    test_lexigon_ser_funcs_var1 = 1;
    return 0;
}
