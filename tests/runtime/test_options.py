"""The command line of a group mutatee, read left to right: test selection,
the overall status, the banner, missing values, the signal options and the
resume log, each case one run of rt_group (rows rt_pass, rt_fail, rt_exit,
rt_stop, rt_services in that order)."""

import os
import sys

from mutatee import Checks
from rtcases import (ABSENT, ALL, FAIL_ERR, GROUP_ROWS, MISSING_VALUE, PASS_ERR, PASS_OUT,
                     Case, banner, build_of, not_valid, prefill, run_cases)

prog = os.path.abspath(sys.argv[1])
build = build_of(prog)


selection = [
    Case("no arguments", [], stdout=banner(prog, build),
         stderr="no tests specified, exiting\n", resume=ABSENT),
    Case("no arguments, argv[0] as given", [], argv0="./odd dir/rt_group",
         stdout=banner("./odd dir/rt_group", build), stderr="no tests specified, exiting\n"),
    Case("options but no test selected", ["-print-labels", "-customattach"],
         stdout=ALL, stderr="", resume=ABSENT),
    Case("verbose banner first", ["-verbose", "-run", "rt_pass"],
         stdout=banner(prog, build) + PASS_OUT + ALL, stderr=PASS_ERR,
         resume=["rt_pass", "1"]),
    Case("unrecognised arguments skipped", ["-mt", "4", "-bogus", "-run", "rt_pass", "stray"],
         stdout=PASS_OUT + ALL, stderr=PASS_ERR, resume=["rt_pass", "1"]),
    Case("comma list", ["-run", "rt_pass,rt_fail"], status=255,
         stdout=PASS_OUT, stderr=PASS_ERR + FAIL_ERR, resume=["rt_pass", "1", "rt_fail", "0"]),
    Case("two -run options add up", ["-run", "rt_fail", "-run", "rt_pass"], status=255,
         stdout=PASS_OUT, stderr=PASS_ERR + FAIL_ERR, resume=["rt_pass", "1", "rt_fail", "0"]),
    Case("a name twice runs once", ["-run", "rt_pass,rt_pass", "-run", "rt_pass"],
         stdout=PASS_OUT + ALL, resume=["rt_pass", "1"]),
    Case("lone comma selects nothing", ["-run", ","], stdout=ALL, stderr="", resume=ABSENT),
    Case("empty list selects nothing", ["-run", ""], stdout=ALL, stderr="", resume=ABSENT),
    Case("empty pieces are ignored", ["-run", ",,rt_pass,"], stdout=PASS_OUT + ALL,
         stderr=PASS_ERR, resume=["rt_pass", "1"]),
    Case("a piece is a whole name: neither a name's start nor a longer one selects it",
         ["-run", "rt_pas,rt_passx"], stdout=ALL,
         stderr=not_valid("rt_pas", prog, GROUP_ROWS) + not_valid("rt_passx", prog, GROUP_ROWS),
         resume=ABSENT),
    Case("unknown name reported, run goes on", ["-run", "nope,rt_pass"],
         argv0="some/where/rt_group", stdout=PASS_OUT + ALL,
         stderr=not_valid("nope", "some/where/rt_group", GROUP_ROWS) + PASS_ERR, resume=["rt_pass", "1"]),
    Case("-run takes the next argument whatever it is", ["-run", "-runall"],
         stdout=ALL, stderr=not_valid("-runall", prog, GROUP_ROWS), resume=ABSENT),
    Case("-runall runs in table order until a row exits", ["-runall"], status=7,
         stdout=PASS_OUT, stderr=PASS_ERR + FAIL_ERR + "rt_exit ends the process\n",
         resume=["rt_pass", "1", "rt_fail", "0", "rt_exit"]),
    Case("a row's own exit status", ["-run", "rt_exit"], status=7, resume=["rt_exit"]),
    Case("a failed row makes 255", ["-run", "rt_fail"], status=255, stdout="",
         stderr=FAIL_ERR, resume=["rt_fail", "0"]),
    Case("-log takes the next argument as its file", ["-log", "-run", "rt_pass"],
         stdout="", stderr="", resume=ABSENT, files={"-run": ALL}),
]

missing_cases = [
    Case("missing value after " + opt, ["-run", "rt_pass", opt], status=255,
         stdout="", stderr=msg, resume=ABSENT)
    for opt, msg in MISSING_VALUE
] + [
    Case("-dboutput sends the usage message to the database log", ["-dboutput", "-label"],
         status=255, stdout="", stderr="",
         files={"mutatee_dblog": "-label must be followed by a label string\n"}),
]

signals_and_ids = [
    Case("-signal_fd 0", ["-signal_fd", "0", "-run", "rt_pass"], status=255, stdout="",
         stderr="Invalid signal_fd value 0\n", resume=ABSENT),
    Case("-signal_fd not a number", ["-signal_fd", "abc", "-run", "rt_pass"], status=255,
         stderr="Invalid signal_fd value abc\n", resume=ABSENT),
    Case("-signal_fd 0 under -dboutput still on stderr", ["-dboutput", "-signal_fd", "0"],
         status=255, stderr="Invalid signal_fd value 0\n", files={"mutatee_dblog": ABSENT}),
    Case("-signal_fd -1 accepted", ["-signal_fd", "-1", "-run", "rt_pass"],
         stdout=PASS_OUT + ALL, resume=["rt_pass", "1"]),
    Case("-uniqueid accepted", ["-uniqueid", "42", "-run", "rt_pass"],
         stdout=PASS_OUT + ALL, resume=["rt_pass", "1"]),
    Case("-signal_file truncates the file", ["-signal_file", "sig", "-run", "rt_pass"],
         setup=prefill("sig", "old contents\n"), files={"sig": ""}, resume=["rt_pass", "1"]),
    Case("-signal_file is created while the options are read",
         ["-signal_file", "sig", "-run"], status=255, files={"sig": ""}),
    Case("-signal_file that cannot be created is reported", ["-signal_file", "nodir/sig",
         "-run", "rt_pass"], stderr="Could not create signal file nodir/sig\n" + PASS_ERR,
         resume=["rt_pass", "1"]),
]

# A pipe whose reading end is closed: the handshake byte cannot be written.
_reader, no_reader = os.pipe()
os.close(_reader)

handshake = [
    Case("handshake on a pipe without a reader", ["-attach", "0", "-run", "rt_pass"],
         stdin=no_reader, status=255, stdout="", stderr="*ERROR*: Writing to pipe\n",
         resume=ABSENT),
    Case("handshake on a descriptor not open for writing", ["-attach", "0", "-run", "rt_pass"],
         stdin=open(os.devnull, "rb"), status=255, stdout="",
         stderr="*ERROR*: Writing to pipe\n", resume=ABSENT),
]

resume = [
    Case("-resumelog names the file, appended to", ["-resumelog", "r.txt", "-run", "rt_pass,rt_fail"],
         status=255, setup=prefill("r.txt", "older\n"),
         files={"r.txt": "older\nrt_pass\n1\nrt_fail\n0\n"}, resume=ABSENT),
    Case("unwritable resume log ends the run with 0", ["-resumelog", "nodir/r", "-run", "rt_fail"],
         status=0, stdout="", stderr="Could not write to resume log\n"),
    Case("unwritable resume log under -dboutput", ["-dboutput", "-resumelog", "nodir/r",
         "-run", "rt_fail"], status=0, stdout="", stderr="",
         files={"mutatee_dblog": "Could not write to resume log\n"}),
]

checks = Checks()
run_cases(checks, prog, selection + missing_cases + signals_and_ids + handshake + resume)
checks.done()
