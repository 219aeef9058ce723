"""What the options leave in the driver's globals, as rt_probe shows them,
and the output driver's human-log line on its destinations."""

import os
import sys

from mutatee import Checks
from rtcases import ABSENT, ALL, Case, banner, build_of, run_cases

prog = os.path.abspath(sys.argv[1])
build = build_of(prog)
CXX = 1 if build.startswith("cxx") else 0
WORDS = ["UNKNOWN", "PASSED", "FAILED", "SKIPPED", "CRASHED", ""]


def globals_lines(argc, exe, debug=0, uid=0, sfd=0, resume="mutatee_resumelog"):
    return ("probe: gargc=%d debugPrint=%d unique_id=%d signal_fd=%d\n"
            "probe: executable_name=%s resumelog_name=%s use_attach=0 use_humanlog=1\n"
            'probe: mutateeCplusplus=%d pointerSize=4 Builder_id=""\n'
            % (argc, debug, uid, sfd, exe, resume, CXX))


def human(exe):
    """One line per result 0 to 4; result 5 leaves its line without a word."""
    line = "rt_probe: mutatee: %s create_mode: create\tresult: " % exe
    return "".join(line + (w + "\n" if w else "") for w in WORDS)


exe = os.path.basename(prog)
STDOUT_BACK = "probe: STDOUT on the console again\n"
FD1 = "probe: descriptor 1 redirected\n", "probe: descriptor 1 restored\n"
TAIL = STDOUT_BACK + FD1[0] + FD1[1] + ALL
run_only = ["-run", "rt_probe"]

cases = [
    Case("option values in the globals",
         ["-uniqueid", "12", "-signal_fd", "7", "-verbose", "-resumelog", "r"] + run_only,
         argv0="/some/dir/rt_probe_x",
         stdout=banner("/some/dir/rt_probe_x", build)
         + globals_lines(10, "rt_probe_x", debug=1, uid=12, sfd=7, resume="r")
         + human("rt_probe_x") + TAIL,
         files={"r": "rt_probe\n1\n"}),
    Case("executable name without a folder", run_only, argv0="plainname",
         stdout=globals_lines(3, "plainname") + human("plainname") + TAIL),
    Case("executable name after a last slash that ends the path: empty", run_only,
         argv0="some/dir/", stdout=globals_lines(3, "") + human("") + TAIL),
    Case("later values replace earlier, text reads as 0",
         ["-uniqueid", "7", "-uniqueid", "abc", "-signal_fd", "3", "-signal_fd", "-1"] + run_only,
         stdout=globals_lines(11, exe, sfd=-1) + human(exe) + TAIL),
    Case("-attach with -customattach stays in create mode",
         ["-attach", "5", "-customattach"] + run_only,
         stdout=globals_lines(6, exe) + human(exe) + TAIL),
    Case("-log file: descriptor 1 goes there and comes back",
         ["-log", "f"] + run_only, stdout=human(exe) + STDOUT_BACK + FD1[1], stderr="",
         files={"f": globals_lines(5, exe) + FD1[0] + ALL}),
    Case("-humanlog file", ["-humanlog", "h"] + run_only,
         stdout=globals_lines(5, exe) + TAIL, files={"h": human(exe)}),
    Case("-humanlog -", ["-humanlog", "-"] + run_only,
         stdout=globals_lines(5, exe) + human(exe) + TAIL, files={"-": ABSENT}),
    Case("-dboutput: results in the test's database log", ["-dboutput", "-humanlog", "h"] + run_only,
         stdout=globals_lines(6, exe) + TAIL, stderr="",
         files={"h": ABSENT, "mutatee_dblog": ABSENT,
                "dblog.rt_probe": "".join("RESULT: %d\n\n" % r for r in range(6))}),
]

checks = Checks()
run_cases(checks, prog, cases)
checks.done()
