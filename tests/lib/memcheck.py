"""Valgrind's memcheck as a witness of what a program does with its own
memory: `command` is the prefix that starts a program under it, `check`
reads what it found in each process of the run (forked children too; a
program that a process executes runs without it)."""

import glob
import os

REPORT = "memcheck."     # one report per process in the run's working folder


def command(path=()):
    """The prefix: memcheck writes only what is wrong, for each process into
    a file of its own in the working folder.  It starts the program by the
    name in argv[0], which a bare name finds in `path` and then PATH."""
    prefix = ["valgrind", "--tool=memcheck", "-q", "--leak-check=no",
              "--log-file=" + REPORT + "%p"]
    if path:
        prefix = ["env", "PATH=" + os.pathsep.join(list(path) + [os.environ.get("PATH", "")])] + prefix
    return prefix


def check(checks, folder, what, processes=None):
    """memcheck ran the run in `folder` (in that many processes, where
    `processes` says) and found nothing wrong in any of them; the reports
    are removed for the next run there."""
    reports = {}
    for path in sorted(glob.glob(os.path.join(folder, REPORT + "*"))):
        with open(path, errors="replace") as f:
            reports[os.path.basename(path)] = f.read()[:2000]
        os.unlink(path)
    if processes is not None:
        checks.equal(len(reports), processes, what + ": processes that memcheck ran")
    return checks.check(reports and not any(reports.values()),
                        what + ": memcheck found nothing wrong",
                        reports or "no report of memcheck in %s" % folder)
