/* Calls and references whose relocations the mutator reads: library
   functions of the C library and names defined by libtestA.so.
   func_relocations_mutatee is never run. */

#include <stdio.h>
#include <sys/types.h>
#include <sys/stat.h>

#ifdef __cplusplus
extern "C" {
#endif
extern int relocation_test_variable1;
extern int relocation_test_variable2;
int relocation_test_function1(int);
int relocation_test_function2(int);
#ifdef __cplusplus
}
#endif

void func_relocations_mutatee(void);

void func_relocations_mutatee(void)
{
    int r1, r2;
    char buf[10];
    FILE *f;
    struct stat statbuf;

    putchar('a');
    fputc('a', stderr);

    buf[0] = 'a';
    buf[1] = '\0';
    snprintf(buf, 2, "%s", "aaaaaa");

    buf[0] = 'a';
    buf[1] = 'a';
    buf[2] = 'a';
    buf[3] = 'a';
    buf[0] = 0;
    buf[1] = 0;
    buf[2] = 0;
    buf[3] = 0;

    /* The file need not exist: the stream is used only when it opened. */
    f = fopen("/blaarch", "rw");
    if (f) {
        fwrite(buf, 1, 4, f);
        fread(buf, 1, 4, f);
        fclose(f);
    }

    stat("/blaarch", &statbuf);
    lstat("/blaarch", &statbuf);
    fstat(7, &statbuf);

    printf("%d, %d\n", relocation_test_variable1, relocation_test_variable2);
    r1 = relocation_test_function1(1);
    r2 = relocation_test_function2(2);
    printf("%d, %d\n", r1, r2);
}

int test_relocations_mutatee(void)
{
    fprintf(stderr, "welcome to test_relocations_mutatee\n");
    return 0;
}
