/* Function relocation: test1_35_call1 (assembly, call35_1_x86_linux) holds
   a branch target that call35_2 jumps into, so the mutator must relocate it
   to instrument its entry and exit; only that instrumentation turns its
   result 2 into 35. */

#ifdef __cplusplus
extern "C" {
#endif
int test1_35_call1(void);
void call35_2(void);
#ifdef __cplusplus
}
#endif

int test1_35_mutatee(void)
{
    int total = test1_35_call1();

    if (total == 35) {
        test_passes(testname);
        logerror("Passed test #35 (function relocation)\n");
        return 0;
    }
    logerror("**Failed** test #35 (function relocation)\n");
    logerror("    total = %d, should be 35.\n", total);
    if (total == 1)
        logerror("    Entry instrumentation did not work.\n");
    else if (total == 2)
        logerror("    Exit instrumentation did not work.\n");
    else
        logerror("    Take a look at the call to call35_2.\n");
    return -1;
}
