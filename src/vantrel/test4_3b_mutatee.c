/* The program test4_3 becomes.  Never reports a pass: the verdict is the
   mutator's.  test4_3_func2 is only for the mutator to call. */

int globalVariable3_1 = (int)0xdeadbeef;

void test4_3_func1(void);
void test4_3_func2(void);

void test4_3_func1(void)
{
    if (debugPrint)
        puts("in test4_3_func1");
}

void test4_3_func2(void)
{
    if (debugPrint)
        puts("in test4_3_func2");
    globalVariable3_1 = 3000002;
}

int test4_3b_mutatee(void)
{
    test4_3_func1();
    return 0;
}
