/* Writes test3_3_ret, as it is when the test runs, into the file
   "test3.out.<pid>" in the working directory, where the mutator reads it.
   Never reports a pass. */

#include <unistd.h>

volatile int test3_3_ret = (int)0xdeadbeef;
volatile int dummy = 1;

void test3_3_call1(int arg1, int arg2);

/* Only the mutator calls it. */
void test3_3_call1(int arg1, int arg2)
{
    if (debugPrint)
        printf("test3_3_call1() called with arg1=%d,arg2=%d\n", arg1, arg2);
}

int test3_3_mutatee(void)
{
    FILE *fp;
    char filename[80];

    snprintf(filename, sizeof(filename), "test3.out.%d", (int)getpid());
    fp = fopen(filename, "w");
    if (fp == NULL) {
        logerror("test3_3: cannot create %s\n", filename);
        return -1;
    }
    fprintf(fp, "%d\n", test3_3_ret);
    fclose(fp);
    return 0;
}
