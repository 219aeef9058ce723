"""Where a group mutatee's lines go: logstatus and logerror to the console
or the "-log" file, driver reports to standard error or, after "-dboutput",
to the database logs, and the "-humanlog" destination."""

import os
import sys

from mutatee import Checks
from rtcases import (ABSENT, ALL, FAIL_ERR, GROUP_ROWS, PASS_ERR, PASS_OUT, Case, banner,
                     build_of, directory, not_valid, prefill, run_cases)

prog = os.path.abspath(sys.argv[1])
build = build_of(prog)

FAULT_PREFIX = "[../src/mutatee_util:"
# A pre-test log left by an earlier run, longer than two chunks of the copy.
PRETEST = "".join("earlier pre-test line %04d\n" % i for i in range(400))


log_file = [
    Case("-log - is the console", ["-log", "-", "-run", "rt_pass"],
         stdout=PASS_OUT + ALL, stderr=PASS_ERR, files={"-": ABSENT}),
    Case("-log file takes status, error and banner lines; driver reports stay on stderr",
         ["-verbose", "-log", "f", "-run", "rt_pass,nope"], stdout="",
         stderr=not_valid("nope", prog, GROUP_ROWS) + "rt_pass driver report\n",
         files={"f": banner(prog, build) + PASS_OUT + "Passed rt_pass\n" + ALL}),
    Case("-log file is appended to", ["-log", "f", "-run", "rt_pass"],
         setup=prefill("f", "earlier run\n"), stdout="",
         files={"f": "earlier run\n" + PASS_OUT + "Passed rt_pass\n" + ALL}),
    Case("only the last -log counts", ["-log", "a", "-log", "b", "-run", "rt_pass"],
         stdout="", files={"a": ABSENT, "b": PASS_OUT + "Passed rt_pass\n" + ALL}),
    Case("-log file that cannot be opened", ["-log", "nodir/f", "-run", "rt_pass"],
         status=255, stdout="", stderr="Error opening log file nodir/f\n", resume=ABSENT),
]

database = [
    Case("-dboutput: reports before the first test in mutatee_dblog, each test's log starts with it",
         ["-run", "nope1", "-dboutput", "-run", "rt_pass,nope2,rt_fail"], status=255,
         stdout=PASS_OUT, stderr=not_valid("nope1", prog, GROUP_ROWS) + "Passed rt_pass\n" + FAIL_ERR,
         files={"mutatee_dblog": not_valid("nope2", prog, GROUP_ROWS),
                "dblog.rt_pass": not_valid("nope2", prog, GROUP_ROWS) + "rt_pass driver report\n",
                "dblog.rt_fail": not_valid("nope2", prog, GROUP_ROWS)},
         resume=["rt_pass", "1", "rt_fail", "0"]),
    Case("-dboutput with -log file: status and error lines keep the file",
         ["-log", "f", "-dboutput", "-run", "rt_pass"], stdout="", stderr="",
         files={"f": PASS_OUT + "Passed rt_pass\n" + ALL, "mutatee_dblog": ABSENT,
                "dblog.rt_pass": "rt_pass driver report\n"}),
    Case("-dboutput leaves the banner and status lines on the console",
         ["-dboutput", "-verbose", "-run", "rt_pass"],
         stdout=banner(prog, build) + PASS_OUT + ALL, stderr="Passed rt_pass\n",
         files={"mutatee_dblog": ABSENT, "dblog.rt_pass": "rt_pass driver report\n"}),
    Case("-dboutput: the pre-test log, chunk after chunk, appended to what a test's log holds",
         ["-dboutput", "-run", "rt_pass"], stdout=PASS_OUT + ALL, stderr="Passed rt_pass\n",
         setup=lambda cwd: (prefill("mutatee_dblog", PRETEST)(cwd),
                            prefill("dblog.rt_pass", "an earlier run\n")(cwd)),
         files={"mutatee_dblog": PRETEST,
                "dblog.rt_pass": "an earlier run\n" + PRETEST + "rt_pass driver report\n"}),
    Case("database log that cannot be opened", ["-dboutput", "-run", "nope"],
         setup=directory("mutatee_dblog"), stdout=ALL,
         stderr_has=[FAULT_PREFIX, "] - Error opening log file 'mutatee_dblog'\n"]),
    Case("test's database log that cannot be opened", ["-dboutput", "-run", "rt_pass"],
         setup=directory("dblog.rt_pass"), stdout=PASS_OUT + ALL,
         stderr_has=[FAULT_PREFIX, "] - Error opening log file 'dblog.rt_pass'\n",
                     "Passed rt_pass\n"]),
]

human = [
    Case("-humanlog file stays unwritten by the run loop", ["-humanlog", "h", "-run", "rt_pass"],
         stdout=PASS_OUT + ALL, stderr=PASS_ERR, files={"h": ABSENT}),
]

checks = Checks()
run_cases(checks, prog, log_file + database + human)
checks.done()
