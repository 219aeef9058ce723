/* Spins until something ends the process; meanwhile the mutator calls
   test3_7_call1, which counts its calls in test7counter. */

unsigned int test7counter = 0;

void test3_7_call1(void);

/* Only the mutator calls it. */
void test3_7_call1(void)
{
    test7counter++;
    if (debugPrint) {
        printf("test7counter = %d\n", test7counter);
        fflush(stdout);         /* the process never reaches exit */
    }
}

int test3_7_mutatee(void)
{
    if (debugPrint) {
        puts("Mutatee spinning.");
        fflush(stdout);         /* the process never reaches exit */
    }
    for (;;)
        ;
}
