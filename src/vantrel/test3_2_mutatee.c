/* Counts to 2000000 and returns without reporting a pass, so the run ends
   with the failing status. */

int test3_2_mutatee(void)
{
    int i;

    for (i = 0; i < 2000000; i++)
        ;
    if (debugPrint)
        puts("Mutatee exiting.");
    return 0;
}
