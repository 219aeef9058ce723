/* The frame that every C entry of a Fortran test shares: the test's
   Fortran routines write their failure lines on unit 6, which the entry
   points at the output log while they run, and the entry turns the common
   block's pass flag into the test's verdict.  Only the C entry units of the
   Fortran tests include this header. */
#ifndef FORTRAN_FRAME_H
#define FORTRAN_FRAME_H

#include <stdlib.h>

/* Read by the mutator, nothing in the mutatee reads them. */
int mutateeFortran = 1;
int mutateeF77 = 0;

/* The Fortran run-time library's FLUSH of one unit. */
void _gfortran_flush_i4(const int *unit);
static const int fortran_stdout_unit = 6;

/* Standard output to the output log while the Fortran code runs; test1_1F
   words its failure differently. */
#define FORTRAN_OUTPUT_TO_LOG() \
    FORTRAN_OUTPUT_TO_LOG_SAYING("Error redirecting Fortran component output to log file\n")
#define FORTRAN_OUTPUT_TO_LOG_SAYING(message) \
    do { \
        if (setupFortranOutput() != 0) \
            logerror(message); \
    } while (0)

/* Back to standard output.  The run-time library buffers unit 6 when
   descriptor 1 was a regular file at start-up; its lines are written out
   first, so that they land in the log and not after the redirection. */
#define FORTRAN_OUTPUT_BACK() \
    do { \
        _gfortran_flush_i4(&fortran_stdout_unit); \
        if (cleanupFortranOutput() != 0) \
            logerror("Error restoring output to stdout\n"); \
    } while (0)

/* The verdict of the common block's pass flag. */
#define FORTRAN_VERDICT(passed) \
    do { \
        if (passed) { \
            test_passes(testname); \
            return 0; \
        } \
        return -1; \
    } while (0)

#ifdef FORTRAN_FRAME_CELLS
/* n separate 4-byte heap cells; 0 on success.  On a failed allocation the
   cells allocated so far are freed and -1 returned. */
static int fortran_cells(int **cells, int n)
{
    int k;

    for (k = 0; k < n; k++) {
        cells[k] = (int *)malloc(sizeof(int));
        if (cells[k] == NULL) {
            while (k-- > 0)
                free(cells[k]);
            return -1;
        }
    }
    return 0;
}

static void fortran_free_cells(int **cells, int n)
{
    int k;

    for (k = 0; k < n; k++)
        free(cells[k]);
}
#endif

#endif
