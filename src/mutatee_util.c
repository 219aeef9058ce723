/* Output drivers, logging, the resume log, result calls, timing and the
   self-stop of every mutatee. */
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "mutatee_util.h"

/* Source path shown in the prefix of this layer's own faults. */
#define UTIL_SRC "../src/mutatee_util"
/* Writes to stderr directly and not through output, so it works while no driver exists or when a
   driver cannot open its file. fmt must be a string literal because it is joined to the prefix. */
#define layer_fault(fmt, ...) \
    fprintf(stderr, "[%s:%u] - " fmt, UTIL_SRC, (unsigned)__LINE__, ##__VA_ARGS__)

/* Null until initOutputDriver runs; calls through it before that would dereference null. */
output_t *output = NULL;
FILE *outlog = NULL;
FILE *errlog = NULL;

/* Stream names: null (discard), the constant "-" (console) or a heap copy. */
static char console_name[] = "-";
/* The names are compared by content, so "-" means the console wherever the string is stored.
   redirectStream relies on this to decide what it may free. */
char *stdoutfn = console_name;
char *stderrfn = console_name;
char *loginfofn = console_name;
char *logerrfn = console_name;
char *humanfn = console_name;

const char *executable_name = NULL;
int use_attach = 0;
int use_humanlog = 1;
const char *humanlog_name = "-";

/* Points at a literal or, after "-resumelog", at an argv string, so it must not be freed. */
char *resumelog_name = (char *)"mutatee_resumelog";

/* Heap copy owned by the standard driver; it names the test in the result line. */
static char *od_testname = NULL;
/* Collects database output until the first dbSetTestName gives the log a name of its own. */
static const char *temp_logfilename = "mutatee_dblog";
static char *dblog_filename = NULL;
/* -1 means that no redirection is waiting to be undone. */
static int saved_stdout_fd = -1;
static int stdout_fd = 1;

/* Written by the SIGALRM handler between any two instructions of the program, hence volatile. */
static volatile uint64_t eventCounter = 0;

/* Driver records live for the whole run, also after "-dboutput" puts a new
   one in place of the active one: each keeps a link to the one made before. */
struct driver_record {
    output_t ops;
    struct driver_record *earlier;
};
static struct driver_record *drivers = NULL;

/* Links a fresh record into the list and returns its table. The five function pointers are still
   unset, so the caller must fill them all before use. */
static output_t *new_driver(void)
{
    struct driver_record *r = (struct driver_record *)malloc(sizeof(struct driver_record));

    if (r == NULL)
        return NULL;
    r->earlier = drivers;
    drivers = r;
    return &r->ops;
}

/* Returns the address of the name, not the name, so that redirectStream can replace it. A value
   outside the enum gives null, which callers take as "do nothing". */
static char **stream_slot(output_stream_t stream)
{
    switch (stream) {
    case STDOUT: return &stdoutfn;
    case STDERR: return &stderrfn;
    case LOGINFO: return &loginfofn;
    case LOGERR: return &logerrfn;
    case HUMAN: return &humanfn;
    }
    return NULL;
}

static int is_console(const char *name)
{
    return strcmp(name, "-") == 0;
}

/* ---- standard driver ---- */

void stdOutputVLog(output_stream_t stream, const char *fmt, va_list args)
{
    char **slot = stream_slot(stream);
    const char *name;
    FILE *f;

    /* A null name is a discarded stream, such as HUMAN after setHumanLog(NULL). */
    if (slot == NULL || *slot == NULL)
        return;
    name = *slot;
    if (is_console(name)) {
        f = (stream == STDERR || stream == LOGERR) ? stderr : stdout;
        vfprintf(f, fmt, args);
        return;
    }
    /* Opening for each message lets a redirection take effect with the next call, and closing
       pushes the text out before returning. */
    f = fopen(name, "a");
    if (f == NULL) {
        layer_fault("Error opening log output file '%s'\n", name);
        return;
    }
    vfprintf(f, fmt, args);
    fclose(f);
}

void stdOutputLog(output_stream_t stream, const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    stdOutputVLog(stream, fmt, args);
    va_end(args);
}

/* Replaces the target of one stream. The old name is freed before the new one is copied, so
   filename must not be the string the slot holds now. */
void redirectStream(output_stream_t stream, const char *filename)
{
    char **slot = stream_slot(stream);
    char *copy;

    if (slot == NULL)
        return;
    if (*slot != NULL && !is_console(*slot))
        free(*slot);
    if (filename == NULL) {
        *slot = NULL;
    } else if (is_console(filename)) {
        *slot = console_name;
    } else {
        /* The slot keeps its own copy, so the caller's string may go away. If there is no memory
           the slot becomes null and the stream is discarded. */
        copy = (char *)malloc(strlen(filename) + 1);
        if (copy != NULL)
            strcpy(copy, filename);
        *slot = copy;
    }
}

/* Reports under the name last given to stdSetTestName, so that call has to come first; without it
   the line shows "(null)". */
void stdLogResult(test_results_t result)
{
    printResultHumanLog(od_testname, result);
}

/* A null name clears the stored one. */
void stdSetTestName(const char *testname)
{
    free(od_testname);
    od_testname = NULL;
    if (testname != NULL) {
        od_testname = (char *)malloc(strlen(testname) + 1);
        if (od_testname != NULL)
            strcpy(od_testname, testname);
    }
}

void nullSetTestName(const char *testname)
{
    (void)testname;
}

/* ---- database driver ---- */

static const char *current_dblog(void)
{
    return dblog_filename != NULL ? dblog_filename : temp_logfilename;
}

/* The stream is ignored: what would go to five places under the standard driver ends up in one
   file, in call order. */
void dbOutputVLog(output_stream_t stream, const char *fmt, va_list args)
{
    const char *name = current_dblog();
    FILE *f;

    (void)stream;
    f = fopen(name, "a");
    if (f == NULL) {
        layer_fault("Error opening log file '%s'\n", name);
        return;
    }
    vfprintf(f, fmt, args);
    fclose(f);
}

void dbOutputLog(output_stream_t stream, const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    dbOutputVLog(stream, fmt, args);
    va_end(args);
}

/* Does nothing, because the database file depends on the test name alone. */
void dbRedirectStream(output_stream_t stream, const char *filename)
{
    (void)stream;
    (void)filename;
}

void dbLogResult(test_results_t result)
{
    dbOutputLog(STDOUT, "RESULT: %d\n\n", (int)result);
}

/* Start the test's own log, which begins with everything logged before the
   first test. */
void dbSetTestName(const char *testname)
{
    char *name;
    char buf[4096];
    size_t n;
    FILE *pretest, *log;

    if (testname == NULL)
        return;
    /* The 7 extra bytes hold "dblog." and the final zero: "abc" needs 3 + 7 = 10. The result goes
       to a local first, so a failed realloc leaves the old name valid. */
    name = (char *)realloc(dblog_filename, strlen(testname) + 7);
    if (name == NULL) {
        layer_fault("Out of memory allocating mutatee database log file name\n");
        return;
    }
    dblog_filename = name;
    sprintf(dblog_filename, "dblog.%s", testname);

    /* The early log is only read here, so the log of a later test starts with the same text. */
    pretest = fopen(temp_logfilename, "r");
    if (pretest == NULL) {
        /* A missing early log is normal: nothing was logged before the first test. */
        if (errno != ENOENT)
            layer_fault("Error opening pretest log: '%s'\n", strerror(errno));
        return;
    }
    log = fopen(dblog_filename, "a");
    if (log == NULL) {
        layer_fault("Error opening log file '%s'\n", dblog_filename);
        fclose(pretest);
        return;
    }
    /* Copies in blocks: 5000 bytes pass as 4096 and then 904, and the next read returns 0 and ends
       the loop. */
    while ((n = fread(buf, 1, sizeof buf, pretest)) > 0)
        fwrite(buf, 1, n, log);
    fclose(pretest);
    fclose(log);
}

/* ---- warning driver ---- */

static void not_initialized(unsigned line)
{
    fprintf(stderr, "[%s:%u] - WARNING: output object not properly initialized\n",
            UTIL_SRC, line);
}

void warningLog(output_stream_t stream, const char *fmt, ...)
{
    (void)stream;
    (void)fmt;
    /* Each stub passes its own line number, so the warning tells which operation was called. */
    not_initialized(__LINE__);
}

void warningVLog(output_stream_t stream, const char *fmt, va_list args)
{
    (void)stream;
    (void)fmt;
    (void)args;
    not_initialized(__LINE__);
}

void warningRedirectStream(output_stream_t stream, const char *filename)
{
    (void)stream;
    (void)filename;
    not_initialized(__LINE__);
}

void warningLogResult(test_results_t result)
{
    (void)result;
    not_initialized(__LINE__);
}

void warningSetTestName(const char *testname)
{
    (void)testname;
    not_initialized(__LINE__);
}

/* ---- construction ---- */

void initOutputDriver(void)
{
    output = new_driver();
    /* The tables that would carry the message do not exist yet, so the fault goes to stderr and
       the process aborts. */
    if (output == NULL) {
        layer_fault("Error allocating output driver object\n");
        abort();
    }
    output->log = stdOutputLog;
    output->vlog = stdOutputVLog;
    output->redirectStream = redirectStream;
    output->logResult = stdLogResult;
    output->setTestName = stdSetTestName;
}

/* Switches to the database driver. The table is filled completely before output points to it, and
   the former driver's record stays allocated, so a pointer to it remains valid. */
void initDatabaseOutputDriver(void)
{
    output_t *db = new_driver();
    if (db == NULL) {
        layer_fault("Out of memory allocating output object\n");
        exit(255);
    }
    db->log = dbOutputLog;
    db->vlog = dbOutputVLog;
    db->redirectStream = dbRedirectStream;
    db->logResult = dbLogResult;
    db->setTestName = dbSetTestName;
    output = db;
}

/* Frees the database file name and turns the active table into warning stubs. The record itself is
   kept, so a late call through output prints a warning and does not reach freed memory. */
void closeDatabaseOutputDriver(void)
{
    free(dblog_filename);
    dblog_filename = NULL;
    if (output == NULL)
        return;
    output->log = warningLog;
    output->vlog = warningVLog;
    output->redirectStream = warningRedirectStream;
    output->logResult = warningLogResult;
    output->setTestName = warningSetTestName;
}

/* ---- reporting calls ---- */

void logstatus(const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    /* Goes to the standard function directly, so status lines follow loginfofn even while the
       database driver is active. */
    stdOutputVLog(LOGINFO, fmt, args);
    va_end(args);
}

void logerror(const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    stdOutputVLog(LOGERR, fmt, args);
    va_end(args);
}

void flushOutputLog(void)
{
    /* Matters mainly when outlog is stdout, since stdOutputVLog closes named files after each
       message. */
    if (outlog != NULL)
        fflush(outlog);
}

void flushErrorLog(void)
{
    if (errlog != NULL)
        fflush(errlog);
}

void setHumanLog(const char *path)
{
    use_humanlog = path != NULL;
    redirectStream(HUMAN, path);
}

void setExecutableName(const char *name)
{
    /* Only the pointer is kept; main passes a part of argv[0], which lasts for the whole run. */
    executable_name = name;
}

void setUseAttach(int attach)
{
    use_attach = attach != 0;
}

/* Builds one line from several log calls, for example "t1: mutatee: prog create_mode: create", a
   tab and "result: PASSED". The calls must stay in this order, as each adds the next piece of that
   line. */
void printResultHumanLog(const char *testname, test_results_t result)
{
    /* Indexed by the result value, so the order must match test_results_t. */
    static const char *const words[] = {
        "UNKNOWN", "PASSED", "FAILED", "SKIPPED", "CRASHED"
    };

    output->log(HUMAN, "%s: mutatee: %s create_mode: ",
                testname != NULL ? testname : "(null)",
                executable_name != NULL ? executable_name : "(unknown)");
    output->log(HUMAN, "%s", use_attach ? "attach" : "create");
    output->log(HUMAN, "\tresult: ");
    /* The cast makes a negative value very large, so this one comparison keeps the index inside
       the table at both ends. */
    if ((unsigned)result <= CRASHED)
        output->log(HUMAN, "%s\n", words[result]);
    fflush(stdout);
}

/* ---- standard output into the output log and back ---- */

int setupFortranOutput(void)
{
    int logfd;

    /* Needs an open outlog, which main sets after parsing its options. */
    if (outlog == NULL || (logfd = fileno(outlog)) < 0)
        return -1;
    stdout_fd = fileno(stdout);
    /* The duplicate keeps the original target reachable once dup2 has replaced it. Working on
       descriptors also moves output that does not pass through C's stdout. */
    saved_stdout_fd = dup(stdout_fd);
    if (saved_stdout_fd == -1)
        return -2;
    if (dup2(logfd, stdout_fd) == -1)
        return -3;
    return 0;
}

int cleanupFortranOutput(void)
{
    if (saved_stdout_fd == -1)
        return -1;
    /* If this fails the duplicate is kept, so the call can be tried again. */
    if (dup2(saved_stdout_fd, stdout_fd) == -1)
        return -2;
    /* The saved duplicate has done its job; keeping it would leak one
       descriptor per redirection. */
    close(saved_stdout_fd);
    saved_stdout_fd = -1;
    return 0;
}

/* ---- resume log ---- */

/* One write of the whole line on a descriptor of its own: nothing of it is
   ever held in a stdio buffer, which a child forked meanwhile by another
   thread would inherit and write a second time when it exits. */
static void append_resumelog(const char *line)
{
    char text[512];
    int fd, n;

    /* O_APPEND puts each line at the current end of the file, even if another process has added to
       it. */
    fd = open(resumelog_name, O_WRONLY | O_CREAT | O_APPEND, 0666);
    if (fd < 0) {
        output->log(STDERR, "Could not write to resume log\n");
        exit(0);
    }
    /* snprintf returns the length the full line would need. A 600-character name gives 601, so n
       becomes 511 and the newline goes to index 510, before the final zero. */
    n = snprintf(text, sizeof(text), "%s\n", line);
    if (n >= (int)sizeof(text)) {
        /* A name longer than the buffer: still one line, cut short. */
        n = (int)sizeof(text) - 1;
        text[n - 1] = '\n';
    }
    /* The test for n above zero also covers a negative snprintf result, which must not become a
       huge size. */
    if (n > 0 && write(fd, text, (size_t)n) != n) {
        /* A short write is not reported: the log has no line for it. */
    }
    close(fd);
}

void log_testrun(const char *testname)
{
    append_resumelog(testname);
}

void log_testresult(int passed)
{
    /* Follows the name line written by log_testrun, so a finished test leaves two lines: its name,
       then "1" or "0". */
    append_resumelog(passed ? "1" : "0");
}

/* ---- results ---- */

static void set_passed(const char *testname, int value)
{
    int i;
    for (i = 0; i < max_tests; i++) {
        /* The first row with this name gets the value; a name that is not in the table changes
           nothing. */
        if (strcmp(mutatee_funcs[i].testname, testname) == 0) {
            passedTest[i] = value;
            return;
        }
    }
}

void test_passes(const char *testname)
{
    set_passed(testname, 1);
}

void test_fails(const char *testname)
{
    set_passed(testname, 0);
}

/* An unknown name counts as not passed. */
static int test_passed(const char *testname)
{
    int i;
    for (i = 0; i < max_tests; i++) {
        if (strcmp(mutatee_funcs[i].testname, testname) == 0)
            return passedTest[i];
    }
    return 0;
}

/* Returns 1 silently when a equals value. Otherwise it logs the difference and returns 0 but
   leaves passedTest alone, so the test itself must still report its verdict. */
int verifyScalarValue(const char *name, int a, int value,
                      const char *testName, const char *testDesc)
{
    if (a == value)
        return 1;
    if (!test_passed(testName))
        logerror("**Failed** test %s (%s)\n", testName, testDesc);
    logerror("  %s = %d, not %d\n", name, a, value);
    return 0;
}

void stop_process_(void)
{
    /* SIGSTOP cannot be caught or ignored; the process stays stopped until something continues it. */
    kill(getpid(), SIGSTOP);
}

/* Sleeps below one second, going on after signals; a call that makes no
   progress shortens the request by a tenth until nothing is left. */
int precisionSleep(int milliseconds)
{
    struct timespec req, rem;
    long tenth;
    int rc;

    /* tv_nsec must stay below one second: 999 gives 999,000,000, while 1000 would be out of range. */
    if (milliseconds > 999)
        return 0;
    if (milliseconds < 0)
        return 0; /* an invalid time; also keeps the product below in range */
    req.tv_sec = 0;
    req.tv_nsec = milliseconds * 1000000L;
    /* For 50 ms the request is 50,000,000 ns and each cut takes 5,000,000. */
    tenth = milliseconds * 100000L;
    /* Zeroed once: a call that reports no remaining time leaves the last
       report, which then equals the request and counts as no progress. */
    rem.tv_sec = 0;
    rem.tv_nsec = 0;
    for (;;) {
        rc = nanosleep(&req, &rem);
        /* Only an interruption by a signal is worth another try; success and other errors end the
           loop. */
        if (rc == 0 || errno != EINTR)
            break;
        /* Equal values mean the interrupted call slept for no measurable time. Cutting the request
           keeps constant signals from holding the loop here forever. */
        if (rem.tv_nsec == req.tv_nsec) {
            if (req.tv_nsec <= tenth)
                break;
            req.tv_nsec -= tenth;
        } else {
            /* If 20 ms of 50 remain, the next call asks for just those 20, so the total stays near
               the original request. */
            req = rem;
        }
    }
    /* Gives 1 for a completed sleep and 0 when the loop gave up. */
    return rc == 0;
}

/* ---- event source ---- */

void handler(int sig, siginfo_t *info, void *context)
{
    (void)sig;
    (void)info;
    (void)context;
    /* Does nothing but count, as few library calls are allowed inside a signal handler. */
    eventCounter = eventCounter + 1;
}

/* Starts a 10 ms tick that raises the event counter. The caller owns the result and hands it to
   stopEventSource; null means that nothing was left running. */
event_source *startEventSource(void)
{
    event_source *src = (event_source *)malloc(sizeof(event_source));

    if (src == NULL)
        return NULL;
    memset(&src->action, 0, sizeof src->action);
    src->action.sa_sigaction = handler;
    /* Selects the three-argument handler form stored in sa_sigaction. */
    src->action.sa_flags = SA_SIGINFO;
    sigemptyset(&src->action.sa_mask);
    /* The handler goes in before the timer starts, because an unhandled SIGALRM would end the
       process. */
    if (sigaction(SIGALRM, &src->action, &src->old_action) != 0) {
        free(src);
        return NULL;
    }
    src->timer.it_interval.tv_sec = 0;
    src->timer.it_interval.tv_usec = 10000;
    /* The first tick needs a nonzero value, since zero would leave the timer disarmed whatever the
       interval says. */
    src->timer.it_value.tv_sec = 0;
    src->timer.it_value.tv_usec = 10000;
    if (setitimer(ITIMER_REAL, &src->timer, NULL) != 0) {
        sigaction(SIGALRM, &src->old_action, NULL);
        free(src);
        return NULL;
    }
    return src;
}

uint64_t getEventCounter(void)
{
    return eventCounter;
}

int stopEventSource(event_source *source)
{
    if (source == NULL)
        return 0;
    /* An all-zero timer value disarms the timer. This comes before the old action returns, or a
       late tick could meet the default action and end the process. */
    memset(&source->timer, 0, sizeof source->timer);
    if (setitimer(ITIMER_REAL, &source->timer, NULL) != 0)
        return 0;
    if (sigaction(SIGALRM, &source->old_action, NULL) != 0)
        return 0;
    /* Freed only after both steps succeed; after a 0 result the source is still allocated and can
       be passed in again. */
    free(source);
    return 1;
}
