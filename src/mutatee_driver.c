/* The common main of every mutatee: options, log set-up, the attach
   handshake, the run loop over the test table and the overall status. */
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/time.h>
#include <unistd.h>

#include "mutatee_util.h"

int gargc = 0;
char **gargv = NULL;
int debugPrint = 0;
int unique_id = 0;
int signal_fd = 0;
/* Set from outside the program, so it must stay volatile: the wait in handleAttach has to read
   memory again on each turn. */
volatile int isAttached = 0;
#ifdef __cplusplus
int mutateeCplusplus = 1;
#else
int mutateeCplusplus = 0;
#endif
const char *Builder_id = "";
/* Bytes in a data pointer of this build: 8 for a 64-bit program, 4 for a 32-bit one. */
int pointerSize = sizeof(void *);

/* The request made by "-attach". It is separate from use_attach in the utility layer, which only
   picks the word "attach" or "create" in the human log. */
static int useAttach = 0;
/* Descriptor number taken from "-attach"; handleAttach writes one byte to it and then closes it. */
static int pfd = 0;
static int custom_attach = 0;
static int delayed_attach = 0;

/* Decimal value of an option's text; 0 when it holds no number. */
static int decimal_value(const char *text)
{
    /* Trailing text is ignored, so "12x" gives 12. */
    return (int)strtol(text, NULL, 10);
}

/* Selects a test by exact name. It needs output and gargv to be set already, because an unknown
   name is reported through both; that report does not stop the run. */
void setRunTest(const char *testname)
{
    int i;

    /* select_tests passes the null that ends its strtok walk, so null must be accepted quietly. */
    if (testname == NULL)
        return;
    for (i = 0; i < max_tests; i++) {
        if (strcmp(mutatee_funcs[i].testname, testname) == 0) {
            runTest[i] = 1;
            return;
        }
    }
    output->log(STDERR, "%s is not a valid test for this mutatee: %s, max_tests = %d\n",
                testname, gargv[0], max_tests);
}

int checkIfAttached(void)
{
    return isAttached;
}

/* Keeps the pointer and makes no copy, so the label must live as long as the table. main passes an
   argv string, which does. */
void setLabel(const char *label)
{
    if (max_tests > 1) {
        output->log(STDERR, "Group mutatees not enabled yet\n");
        return;
    }
    mutatee_funcs[0].testlabel = label;
}

void updateResumeLog(const char *filename, const char *text)
{
    /* Mode "w" drops the former content, so the file holds just this text until
       updateResumeLogCompleted appends its "+" line. */
    FILE *f = fopen(filename, "w");
    if (f == NULL) {
        output->log(STDERR, "Error opening mutatee resumelog: %s\n", strerror(errno));
        return;
    }
    fprintf(f, "%s\n", text);
    fclose(f);
}

void updateResumeLogCompleted(const char *filename)
{
    FILE *f = fopen(filename, "a");
    if (f == NULL) {
        output->log(STDERR, "Error opening mutatee resumelog: %s\n", strerror(errno));
        return;
    }
    fprintf(f, "+\n");
    fclose(f);
}

/* Announces this process on the pipe, then waits until isAttached becomes nonzero. Without
   "-attach" it returns at once; a failed write or a wait that runs out ends the process with 255. */
void handleAttach(void)
{
    char byte = 'T';
    struct timeval start, now;
    struct sigaction ignore, previous;
    ssize_t written;

    if (!useAttach)
        return;
    /* A pipe whose reader is gone must fail the write, not kill us with
       SIGPIPE before the failure is reported. */
    memset(&ignore, 0, sizeof ignore);
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &previous);
    written = write(pfd, &byte, 1);
    /* The former SIGPIPE action comes back right after the write, so the tests run with the
       disposition the process started with. */
    sigaction(SIGPIPE, &previous, NULL);
    if (written != 1) {
        output->log(STDERR, "*ERROR*: Writing to pipe\n");
        exit(255);
    }
    close(pfd);
    logstatus("mutatee %d: Waiting for mutator to attach...\n", (int)getpid());
    gettimeofday(&start, NULL);
    setUseAttach(1);
    /* Buffered log text goes out before the wait, which may end in exit or last for many seconds. */
    flushOutputLog();
    /* The mutator sets isAttached through our memory; spin, do not sleep. */
    while (!checkIfAttached()) {
        gettimeofday(&now, NULL);
        /* Only whole seconds are compared: with a start at second 100 the limit is reached when
           the clock shows 131, so the wait lasts a little over 30 seconds. */
        if (now.tv_sec - start.tv_sec > 30) {
            /* A second look, for an attach that came between the loop test and the clock reading. */
            if (!checkIfAttached()) {
                logstatus("mutatee: mutator attach problem, failing...\n");
                exit(255);
            }
            break;
        }
    }
    fflush(stderr);
    logstatus("Mutator attached.  Mutatee continuing.\n");
}

static void missing_value(const char *message)
{
    output->log(STDERR, "%s", message);
    exit(255);
}

/* Marks each test of a comma-separated list. For "a,b" the calls get "a", "b" and finally null,
   which setRunTest ignores; strtok skips empty pieces, so "a,,b" selects the same two. */
static void select_tests(const char *list)
{
    /* strtok writes into the string it splits, so it works on a copy and the argument text in
       gargv stays whole. */
    char *copy = (char *)malloc(strlen(list) + 1);
    char *piece;

    if (copy == NULL)
        return;
    strcpy(copy, list);
    piece = strtok(copy, ",");
    setRunTest(piece);
    while (piece != NULL) {
        piece = strtok(NULL, ",");
        setRunTest(piece);
    }
    free(copy);
}

int main(int argc, char *argv[])
{
    const char *logfilename = NULL;
    const char *slash;
    int print_labels = 0;
    int allpassed = 1;
    int status;
    int i;

    gargc = argc;
    gargv = argv;
    /* Must come before option parsing, since the error messages there go through output. */
    initOutputDriver();

    if (argc > 0 && argv[0] != NULL) {
        slash = strrchr(argv[0], '/');
        setExecutableName(slash != NULL ? slash + 1 : argv[0]);
    }

    for (i = 0; i < max_tests; i++)
        runTest[i] = 0;

    /* Options take effect in the order given, except that the log file is opened only after the
       loop. Options with a value step i past it, and unknown options are skipped without a
       message. */
    for (i = 1; i < argc; i++) {
        const char *arg = argv[i];
        int has_value = i + 1 < argc;

        if (strcmp(arg, "-verbose") == 0) {
            debugPrint = 1;
        } else if (strcmp(arg, "-log") == 0) {
            if (!has_value)
                missing_value("Missing log file name\n");
            logfilename = argv[++i];
        } else if (strcmp(arg, "-attach") == 0) {
            if (!has_value) {
                output->log(STDERR, "attach usage\n");
                output->log(STDERR, "%s\n",
                            "Usage: mutatee [-attach <fd>] [-verbose] -run <num> ..");
                exit(255);
            }
            useAttach = 1;
            pfd = decimal_value(argv[++i]);
        } else if (strcmp(arg, "-customattach") == 0) {
            custom_attach = 1;
        } else if (strcmp(arg, "-delayedattach") == 0) {
            delayed_attach = 1;
        } else if (strcmp(arg, "-run") == 0) {
            if (!has_value)
                missing_value("-run must be followed by a test name\n");
            select_tests(argv[++i]);
        } else if (strcmp(arg, "-label") == 0) {
            if (!has_value)
                missing_value("-label must be followed by a label string\n");
            setLabel(argv[++i]);
        } else if (strcmp(arg, "-print-labels") == 0) {
            print_labels = 1;
        } else if (strcmp(arg, "-humanlog") == 0) {
            if (!has_value)
                missing_value("-humanlog must be followed by a file name or '-'\n");
            setHumanLog(argv[++i]);
        } else if (strcmp(arg, "-runall") == 0) {
            int j;
            for (j = 0; j < max_tests; j++)
                runTest[j] = 1;
        } else if (strcmp(arg, "-dboutput") == 0) {
            /* Messages sent through output by later options go to the database log; logstatus and
               logerror keep to the standard streams. */
            initDatabaseOutputDriver();
        } else if (strcmp(arg, "-resumelog") == 0) {
            if (!has_value)
                missing_value("-resumelog must be followed by a file name\n");
            resumelog_name = argv[++i];
        } else if (strcmp(arg, "-uniqueid") == 0) {
            if (!has_value)
                missing_value("-uniqueid must be followed by a number\n");
            unique_id = decimal_value(argv[++i]);
        } else if (strcmp(arg, "-signal_file") == 0) {
            FILE *f;
            if (!has_value)
                missing_value("-signal_file must be followed by a file name\n");
            /* The file is created or emptied and closed at once; nothing is written to it here. */
            f = fopen(argv[++i], "w");
            if (f != NULL)
                fclose(f);
            else
                output->log(STDERR, "Could not create signal file %s\n", argv[i]);
        } else if (strcmp(arg, "-signal_fd") == 0) {
            if (!has_value)
                missing_value("-signal_fd must be followed by a descriptor\n");
            signal_fd = decimal_value(argv[++i]);
            /* Text without a number also becomes 0, so this one test rejects both "0" and "abc". */
            if (signal_fd == 0) {
                fprintf(stderr, "Invalid signal_fd value %s\n", argv[i]);
                exit(255);
            }
        }
    }

    if (logfilename != NULL && strcmp(logfilename, "-") != 0) {
        /* logstatus and logerror open the file by name for each message, while outlog holds it
           open. Both append, so neither overwrites the other's text. */
        redirectStream(LOGINFO, logfilename);
        redirectStream(LOGERR, logfilename);
        outlog = fopen(logfilename, "a");
        if (outlog == NULL) {
            output->log(STDERR, "Error opening log file %s\n", logfilename);
            exit(255);
        }
        /* Both names share one stream, which is why the end of main closes outlog alone. */
        errlog = outlog;
    } else {
        outlog = stdout;
        errlog = stderr;
    }

    if (argc == 1 || debugPrint)
        logstatus("Mutatee %s [%s]:\"%s\"\n", argv[0],
                  mutateeCplusplus ? "C++" : "C", Builder_id);
    if (argc == 1) {
        fprintf(stderr, "no tests specified, exiting\n");
        exit(0);
    }

    /* With "-delayedattach" the handshake is not done here, and a test can call handleAttach
       itself. With "-customattach" this path is skipped and results are reported as "create". */
    if (useAttach && !custom_attach) {
        if (!delayed_attach)
            handleAttach();
    } else {
        setUseAttach(0);
    }

    for (i = 0; i < max_tests; i++) {
        if (runTest[i]) {
            /* The name is logged before the test runs, so a test that kills the process leaves a
               name with no "1" or "0" line after it. */
            log_testrun(mutatee_funcs[i].testname);
            if (print_labels && mutatee_funcs[i].testlabel != NULL)
                logstatus("%s\n", mutatee_funcs[i].testlabel);
            output->setTestName(mutatee_funcs[i].testname);
            /* The return value is dropped. The verdict is passedTest[i], which the test sets
               through test_passes or test_fails. */
            mutatee_funcs[i].func();
            log_testresult(passedTest[i]);
            if (!passedTest[i])
                allpassed = 0;
        }
        flushOutputLog();
        flushErrorLog();
    }

    /* One failed test is enough for status 255; if no test was selected, allpassed keeps its 1 and
       the status is 0. */
    if (allpassed) {
        logstatus("All tests passed.\n");
        status = 0;
    } else {
        status = 255;
    }
    if (outlog != NULL && outlog != stdout)
        fclose(outlog);
    exit(status);
}
