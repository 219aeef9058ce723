/* A variable that the mutator looks up by name; nothing here touches it. */

int lookup_var = 4;

int test_lookup_var_mutatee(void)
{
    return 0;
}
