/* Spins until something ends the process, without sleeping or yielding. */

int test3_1_mutatee(void)
{
    if (debugPrint) {
        puts("Mutatee spinning.");
        fflush(stdout);         /* the process never reaches exit */
    }
    for (;;)
        ;
}
