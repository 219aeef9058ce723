/* Only the wrapper and the entry: the mutator reads the module itself. */

int test_ser_anno_mutatee(void)
{
    return 0;
}
