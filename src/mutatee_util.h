/* The runtime that every mutatee links: options and driver globals, output
   drivers and logging, result calls, timing, self-stop, thread helpers. */
#ifndef MUTATEE_UTIL_H
#define MUTATEE_UTIL_H

#include <stdio.h>
#include <stdarg.h>
#include <stdint.h>
#include <pthread.h>
#include <signal.h>
#include <sys/time.h>

#include "mutatee_call_info.h"
#include "solo_driver.h"
#include "test_results.h"

/* Placeholder bodies store 1 + 2 here; every unit has its own copy. */
static volatile int dummy3__;

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
/* Lets the compiler check arguments against the format. Positions count from 1, so stdOutputLog,
   whose first parameter is the stream, uses 2 and 3. */
#define MUTATEE_PRINTF(f, a) __attribute__((format(printf, f, a)))
#else
#define MUTATEE_PRINTF(f, a)
#endif

/* ---- output drivers ---- */

typedef enum {
    /* STDERR and LOGERR go to stderr on the console, the others to stdout. A new value also needs
       a case in stream_slot, or its text is dropped. */
    STDOUT = 0,
    STDERR = 1,
    LOGINFO = 2,
    LOGERR = 3,
    HUMAN = 4
} output_stream_t;

typedef void (*log_f)(output_stream_t stream, const char *fmt, ...);
typedef void (*vlog_f)(output_stream_t stream, const char *fmt, va_list args);
typedef void (*redirect_stream_f)(output_stream_t stream, const char *filename);
typedef void (*log_result_f)(test_results_t result);
typedef void (*set_testname_f)(const char *testname);

/* The operations of one output driver. Callers test none of the pointers, so a driver has to set
   all five. */
typedef struct output_t {
    log_f log;
    vlog_f vlog;
    redirect_stream_f redirectStream;
    log_result_f logResult;
    set_testname_f setTestName;
} output_t;

/* The active driver. Read it afresh for each call, because "-dboutput" replaces it. */
extern output_t *output;
extern FILE *outlog;
extern FILE *errlog;

/* Change these through redirectStream, which tracks which names are heap copies. */
extern char *stdoutfn;
extern char *stderrfn;
extern char *loginfofn;
extern char *logerrfn;
extern char *humanfn;

extern const char *executable_name;
extern int use_attach;
extern int use_humanlog;
extern const char *humanlog_name;

/* Call this before anything that uses output, including the result and resume log calls. */
void initOutputDriver(void);
void initDatabaseOutputDriver(void);
void closeDatabaseOutputDriver(void);

void stdOutputLog(output_stream_t stream, const char *fmt, ...) MUTATEE_PRINTF(2, 3);
void stdOutputVLog(output_stream_t stream, const char *fmt, va_list args);
void redirectStream(output_stream_t stream, const char *filename);
void dbOutputLog(output_stream_t stream, const char *fmt, ...) MUTATEE_PRINTF(2, 3);
void dbOutputVLog(output_stream_t stream, const char *fmt, va_list args);
void dbRedirectStream(output_stream_t stream, const char *filename);
void dbLogResult(test_results_t result);
void dbSetTestName(const char *testname);

/* Takes a printf format and adds no newline, so the caller supplies it. */
void logstatus(const char *fmt, ...) MUTATEE_PRINTF(1, 2);
void logerror(const char *fmt, ...) MUTATEE_PRINTF(1, 2);
void flushOutputLog(void);
void flushErrorLog(void);

/* "-" selects the console and null turns the human log off. */
void setHumanLog(const char *path);
void setExecutableName(const char *name);
void setUseAttach(int attach);
void printResultHumanLog(const char *testname, test_results_t result);

/* Returns 0 on success and a negative value naming the failed step; cleanupFortranOutput undoes
   it. */
int setupFortranOutput(void);
int cleanupFortranOutput(void);

/* ---- resume log ---- */

extern char *resumelog_name;
void log_testrun(const char *testname);
void log_testresult(int passed);

/* ---- driver globals and the attach handshake ---- */

extern int gargc;
extern char **gargv;
extern int debugPrint;
extern int unique_id;
extern int signal_fd;
extern volatile int isAttached;
extern int mutateeCplusplus;
extern const char *Builder_id;
extern int pointerSize;

/* Harmless to call without "-attach". With it, call once only, since the pipe descriptor is closed
   afterwards. */
void handleAttach(void);

/* ---- results and support services ---- */

void test_passes(const char *testname);
void test_fails(const char *testname);
/* Returns 1 on a match, 0 otherwise. */
int verifyScalarValue(const char *name, int a, int value,
                      const char *testName, const char *testDesc);
void stop_process_(void);
/* Accepts 0 to 999 and returns 1 if the sleep was completed; other values return 0 at once. */
int precisionSleep(int milliseconds);

/* Holds the timer and the SIGALRM action found at the start, which stopEventSource puts back. */
typedef struct event_source_struct {
    struct itimerval timer;
    struct sigaction action;
    struct sigaction old_action;
} event_source;

event_source *startEventSource(void);
/* The count is never reset, so measure with the difference of two readings. */
uint64_t getEventCounter(void);
int stopEventSource(event_source *source);

/* ---- threads, locks and barriers ---- */

typedef pthread_t thread_t;
typedef pthread_mutex_t testlock_t;
typedef pthread_barrier_t testbarrier_t;

/* Returns 0 if no thread could be created; joinThread accepts that value. */
thread_t spawnNewThread(void *(*start)(void *), void *param);
void *joinThread(thread_t thread);
void initThreads(void);
void initLock(testlock_t *lock);
void testLock(testlock_t *lock);
void testUnlock(testlock_t *lock);
/* The count is the number of threads that must wait before any of them goes on. */
void initBarrier(testbarrier_t *barrier, unsigned int count);
void waitTestBarrier(testbarrier_t *barrier);
thread_t threadSelf(void);
int threads_equal(thread_t a, thread_t b);
unsigned long thread_int(thread_t thread);
void schedYield(void);

#ifdef __cplusplus
}
#endif

#endif
