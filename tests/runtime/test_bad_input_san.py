"""Bad command lines under AddressSanitizer and UndefinedBehaviorSanitizer:
each case ends with its message and status and leaves no sanitizer report
(leaks included) on standard error."""

import os
import sys

from mutatee import Checks
from rtcases import (ABSENT, ALL, GROUP_ROWS, MISSING_VALUE, PASS_ERR, PASS_OUT, Case,
                     directory, not_valid, run_cases)

prog = os.path.abspath(sys.argv[1])

LONG = 100000
long_name = "n" * LONG
NAMES = 10000
many_names = ",".join(["t%d" % i for i in range(NAMES - 1)] + ["rt_pass"])


def many_reports(checks, r):
    lines = r.stderr.splitlines()
    checks.equal(len(lines), NAMES - 1 + 2, "10,000 names: one report per unknown name")
    checks.equal(lines[0], not_valid("t0", prog, GROUP_ROWS).rstrip("\n"), "10,000 names: first report")
    checks.equal(lines[-3], not_valid("t%d" % (NAMES - 2), prog, GROUP_ROWS).rstrip("\n"),
                 "10,000 names: last report")


readonly_stdin = open(os.devnull, "rb")

cases = [
    Case("missing value after " + opt, ["-run", "rt_pass", opt], status=255,
         stdout="", stderr=msg, resume=ABSENT)
    for opt, msg in MISSING_VALUE
] + [
    # Values that are not numbers read as 0.
    Case("-signal_fd text", ["-signal_fd", "fd", "-run", "rt_pass"], status=255,
         stderr="Invalid signal_fd value fd\n", resume=ABSENT),
    Case("-signal_fd empty", ["-signal_fd", "", "-run", "rt_pass"], status=255,
         stderr="Invalid signal_fd value \n", resume=ABSENT),
    Case("-uniqueid text and overflow", ["-uniqueid", "id", "-uniqueid", "9" * 40,
         "-signal_fd", "-" + "9" * 40, "-run", "rt_pass"], stdout=PASS_OUT + ALL,
         stderr=PASS_ERR, resume=["rt_pass", "1"]),
    Case("-attach text is descriptor 0", ["-attach", "pipe", "-run", "rt_pass"],
         stdin=readonly_stdin, status=255, stdout="", stderr="*ERROR*: Writing to pipe\n",
         resume=ABSENT),
    Case("-attach overflow with -customattach", ["-attach", "9" * 40, "-customattach",
         "-run", "rt_pass"], stdout=PASS_OUT + ALL, resume=["rt_pass", "1"]),
    # Selection lists.
    Case("empty -run", ["-run", ""], stdout=ALL, stderr="", resume=ABSENT),
    Case("lone-comma -run", ["-run", ","], stdout=ALL, stderr="", resume=ABSENT),
    Case("-run of 10,000 names", ["-run", many_names], stdout=PASS_OUT + ALL,
         resume=["rt_pass", "1"], more=many_reports),
    Case("100,000-character test name", ["-run", long_name],
         stdout=ALL, stderr=not_valid(long_name, prog, GROUP_ROWS), resume=ABSENT),
    Case("100,000-character label", ["-label", "L" * LONG, "-print-labels", "-run", "rt_pass"],
         stdout="rt_pass\n" + PASS_OUT + ALL,
         stderr="Group mutatees not enabled yet\n" + PASS_ERR),
    Case("100,000-character unknown argument", ["-" + "x" * LONG, "-run", "rt_pass"],
         stdout=PASS_OUT + ALL, stderr=PASS_ERR),
    # Texts that look like printf formats are printed as they stand.
    Case("format directives in a test name", ["-run", "%s%n%x%p"], stdout=ALL,
         stderr=not_valid("%s%n%x%p", prog, GROUP_ROWS), resume=ABSENT),
    Case("format directives in a log name", ["-log", "nodir/%s%n"], status=255,
         stderr="Error opening log file nodir/%s%n\n"),
    # File names that are too long or cannot be written.
    Case("100,000-character log name", ["-log", long_name, "-run", "rt_pass"], status=255,
         stdout="", stderr="Error opening log file %s\n" % long_name, resume=ABSENT),
    Case("log in a missing folder", ["-log", "nodir/log", "-run", "rt_pass"], status=255,
         stderr="Error opening log file nodir/log\n", resume=ABSENT),
    Case("100,000-character resume log name", ["-resumelog", long_name, "-run", "rt_pass"],
         status=0, stdout="", stderr="Could not write to resume log\n"),
    Case("resume log is a folder", ["-resumelog", "rdir", "-run", "rt_pass"], setup=directory("rdir"),
         status=0, stdout="", stderr="Could not write to resume log\n"),
    Case("100,000-character human log name", ["-humanlog", long_name, "-run", "rt_pass"],
         stdout=PASS_OUT + ALL, stderr=PASS_ERR),
    Case("100,000-character signal file", ["-signal_file", long_name, "-run", "rt_pass"],
         stdout=PASS_OUT + ALL, stderr="Could not create signal file %s\n" % long_name + PASS_ERR),
    Case("database log that cannot be written", ["-dboutput", "-run", "nope,rt_pass"],
         setup=directory("mutatee_dblog"), stdout=PASS_OUT + ALL,
         stderr_has=["] - Error opening log file 'mutatee_dblog'\n", "Passed rt_pass\n"]),
    Case("test's database log that cannot be written", ["-dboutput", "-run", "rt_pass"],
         setup=directory("dblog.rt_pass"), stdout=PASS_OUT + ALL,
         stderr_has=["] - Error opening log file 'dblog.rt_pass'\n"]),
    # Options given again replace what the earlier one made.
    Case("-dboutput twice", ["-dboutput", "-run", "nope", "-dboutput", "-run", "rt_pass"],
         stdout=PASS_OUT + ALL, stderr="Passed rt_pass\n",
         files={"mutatee_dblog": not_valid("nope", prog, GROUP_ROWS),
                "dblog.rt_pass": not_valid("nope", prog, GROUP_ROWS) + "rt_pass driver report\n"}),
    Case("-log and -humanlog given again", ["-humanlog", "h1", "-log", "l1", "-humanlog", "-",
         "-log", "l2", "-humanlog", "h2", "-log", "-", "-run", "rt_pass"],
         stdout=PASS_OUT + ALL, stderr=PASS_ERR, files={"l1": ABSENT, "l2": ABSENT}),
    Case("-dboutput after a long log name", ["-log", long_name, "-dboutput"], status=255,
         stderr="", files={"mutatee_dblog": "Error opening log file %s\n" % long_name}),
]
for case in cases:
    case.clean_stderr = True

checks = Checks()
run_cases(checks, prog, cases)
checks.done()
