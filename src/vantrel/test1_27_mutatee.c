/* Type compatibility: the mutator compares the types of the variables
   below (the same layouts under other names, arrays of other element
   types) and writes 1 into test1_27_globalVariable1 when it found them as
   expected. */

/* The same as test1_26's. */
struct struct26_1 {
    int field1;
    int field2;
};

struct struct26_2 {
    int field1;
    int field2;
    int field3[10];
    struct struct26_1 field4;
};

typedef struct test1_27_type1_t {
    int field27_11;
    float field27_12;
} test1_27_type1;

typedef struct test1_27_type2_t {
    int field27_21;
    float field27_22;
} test1_27_type2;

typedef struct test1_27_type3_t {
    int field3[10];
    struct struct26_2 field4;
} test1_27_type3;

typedef struct test1_27_type4_t {
    int field3[10];
    struct struct26_2 field4;
} test1_27_type4;

test1_27_type1 test1_27_dummy1;
test1_27_type2 test1_27_dummy2;
test1_27_type3 test1_27_dummy3;
test1_27_type4 test1_27_dummy4;

int test1_27_globalVariable1 = -1;
int test1_27_globalVariable5[10] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 };
int test1_27_globalVariable6[10] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 };
float test1_27_globalVariable7[10] = { 0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0 };
float test1_27_globalVariable8[12];

int test1_27_mutatee(void)
{
    if (test1_27_globalVariable1 == 1) {
        logerror("Passed test #27 (type compatibility)\n");
        test_passes(testname);
        return 0;
    }
    return -1;
}
