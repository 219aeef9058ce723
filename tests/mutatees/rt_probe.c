/* Test-only solo mutatee that shows what the options left in the driver's
   globals, and drives the output driver's human-log line and stream routing,
   which nothing in the run loop reaches, and the redirection of descriptor 1
   into the output log and back. */
#include <string.h>
#include <unistd.h>

static void write_fd1(const char *text)
{
    if (write(1, text, strlen(text)) != (ssize_t)strlen(text))
        logerror("probe: write on descriptor 1 failed\n");
}

int rt_probe_mutatee(void)
{
    int r;

    logstatus("probe: gargc=%d debugPrint=%d unique_id=%d signal_fd=%d\n",
              gargc, debugPrint, unique_id, signal_fd);
    logstatus("probe: executable_name=%s resumelog_name=%s use_attach=%d use_humanlog=%d\n",
              executable_name, resumelog_name, use_attach, use_humanlog);
    logstatus("probe: mutateeCplusplus=%d pointerSize=%d Builder_id=\"%s\"\n",
              mutateeCplusplus, pointerSize, Builder_id);
    fflush(stdout);

    /* Every result word, and one past the last, which writes no word. */
    for (r = UNKNOWN; r <= CRASHED + 1; r++)
        output->logResult((test_results_t)r);
    fflush(stdout);

    /* A stream without a name swallows its messages. */
    redirectStream(STDOUT, NULL);
    stdOutputLog(STDOUT, "probe: swallowed\n");
    redirectStream(STDOUT, "-");
    stdOutputLog(STDOUT, "probe: STDOUT on the console again\n");
    fflush(stdout);

    /* Descriptor 1 into the output log and back. */
    if (setupFortranOutput() != 0)
        logerror("probe: setupFortranOutput failed\n");
    write_fd1("probe: descriptor 1 redirected\n");
    if (cleanupFortranOutput() != 0)
        logerror("probe: cleanupFortranOutput failed\n");
    write_fd1("probe: descriptor 1 restored\n");

    test_passes(testname);
    return 0;
}
