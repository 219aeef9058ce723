/* Only the wrapper and the entry: the mutator reads the module itself. */

int test_module_mutatee(void)
{
    return 0;
}
