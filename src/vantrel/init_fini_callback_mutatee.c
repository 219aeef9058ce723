/* The mutator calls entry_call when the program starts and exit_call when
   it ends, twice each; exit_call writes the verdict file
   "init_fini_log.<unique id>": "OK" after the expected calls, "NO" when an
   exit_call came before the expected entries. */
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

int called_entry = 0;
int called_exit = 0;
int expected_entry = 2;
int expected_exit = 2;

/* Set once this process has written "NO": its later "OK" would hide the
   failure.  verdict_written: this process's first write replaces any file
   an earlier run left under the same name. */
static int verdict_no = 0;
static int verdict_written = 0;

void entry_call(const char *msg);
void exit_call(const char *msg);

static void verdict_name(char *filename, size_t size)
{
    snprintf(filename, size, "init_fini_log.%d", unique_id);
}

static void write_verdict(const char *filename, const char *verdict)
{
    int fd;

    if (verdict[0] == 'O' && verdict_no)
        return;
    if (!verdict_written) {
        unlink(filename);
        verdict_written = 1;
    }
    if (verdict[0] == 'N')
        verdict_no = 1;
    fd = creat(filename, 0400);
    if (fd < 0)
        return;
    if (write(fd, verdict, 2) != 2) {
        /* The verdict's results are not checked: the file is the report. */
    }
    fsync(fd);
    close(fd);
}

void entry_call(const char *msg)
{
    called_entry++;
    if (debugPrint)
        printf("entry_call %d/%d (%s)\n", called_entry, expected_entry, msg);
}

void exit_call(const char *msg)
{
    char filename[256];

    verdict_name(filename, sizeof(filename));
    if (called_entry != expected_entry)
        write_verdict(filename, "NO");
    called_exit++;
    if (debugPrint)
        printf("exit_call %d/%d (%s)\n", called_exit, expected_exit, msg);
    if (called_exit == expected_exit)
        write_verdict(filename, "OK");
}

int init_fini_callback_mutatee(void)
{
    char filename[256];
    void *lib;

    /* A verdict an earlier run left under this unique id must not stand
       for this run, which may write none (no exit call comes).  The
       command line has set the id by now; entry_call may come before it
       is read. */
    verdict_name(filename, sizeof(filename));
    unlink(filename);

    lib = dlopen("libtestA.so", RTLD_LAZY);
    if (lib == NULL)
        lib = dlopen("libtestA_m32.so", RTLD_LAZY);
    if (lib != NULL)
        dlclose(lib);
    test_passes(testname);
    return 0;
}
