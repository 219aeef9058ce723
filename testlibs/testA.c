/* The suite's outside test library A: functions that mutatees load by name
   and that the mutator uses as replacements, and the relocation targets of
   the symbol-table group. */

/* Called through dlsym by test1_22; replaced by call22_5b. */
int call22_5a(int x)
{
    return x + 2200500;
}

/* Called through dlsym by test1_22; replaced by the program's test1_22_call7. */
int call22_6(int x)
{
    return x + 2200600;
}

/* Replacements that the mutator puts in place of test1_22_call3 and of
   call22_5a. */
int call22_4(int x)
{
    return x + 2200400;
}

int call22_5b(int x)
{
    return x + 2200520;
}

int relocation_test_variable1 = 1;
int relocation_test_variable2 = 2;

int relocation_test_function1(int x)
{
    return x + relocation_test_variable1;
}

int relocation_test_function2(int x)
{
    return x + relocation_test_variable2;
}
