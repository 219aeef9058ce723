/* Loop information: the mutator finds the four loops of test1_34_func2,
   which nothing calls; the mutatee always passes. */

void test1_34_func2(void);

/* An outer loop holding two loops, the first of which holds the third;
   the second tests its condition after its body. */
void test1_34_func2(void)
{
    int i, j, k;

    for (i = 0; i < 10; i++) {
        if (debugPrint)
            printf("i = %d\n", i);
        for (j = 0; j < 10; j++) {
            if (debugPrint)
                printf("j = %d\n", j);
            k = 0;
            while (k < 10) {
                if (debugPrint)
                    printf("k = %d\n", k);
                k++;
            }
        }
        do {
            j++;
            if (debugPrint)
                printf("j = %d\n", j);
        } while (j < 10);
    }
}

int test1_34_mutatee(void)
{
    logerror("Passed test #34 (loop information)\n");
    test_passes(testname);
    return 0;
}
