"""Labels under "-print-labels": a solo mutatee's "@<label>@" or the
"-label" text, a group's row names; and a solo mutatee's own table."""

import os
import sys

from mutatee import Checks
from rtcases import ALL, PASS_ERR, PASS_OUT, Case, not_valid, run_cases, sibling

prog = os.path.abspath(sys.argv[1])
group = sibling(prog, "rt_group")
SOLO_ERR = "Passed rt_solo\n"

solo = [
    Case("default label", ["-print-labels", "-run", "rt_solo"], stdout="@<label>@\n" + ALL,
         stderr=SOLO_ERR, resume=["rt_solo", "1"]),
    Case("-label text", ["-label", "my label", "-print-labels", "-run", "rt_solo"],
         stdout="my label\n" + ALL, stderr=SOLO_ERR),
    Case("label printed as it stands", ["-label", "100% %s %n", "-print-labels", "-run", "rt_solo"],
         stdout="100% %s %n\n" + ALL, stderr=SOLO_ERR),
    Case("a later -label replaces an earlier one",
         ["-label", "first", "-run", "rt_solo", "-label", "second", "-print-labels"],
         stdout="second\n" + ALL),
    Case("no label without -print-labels", ["-label", "my label", "-run", "rt_solo"],
         stdout=ALL, stderr=SOLO_ERR),
    Case("no label when nothing runs", ["-print-labels", "-label", "x"], stdout=ALL, stderr=""),
    Case("solo table has one row", ["-run", "rt_pass,rt_solo"], stdout=ALL,
         stderr=not_valid("rt_pass", prog, 1) + SOLO_ERR, resume=["rt_solo", "1"]),
]
in_group = [
    Case("group rows print their names", ["-print-labels", "-run", "rt_pass,rt_fail"],
         status=255, stdout="rt_pass\n" + PASS_OUT + "rt_fail\n"),
    Case("-label in a group is refused, run goes on",
         ["-label", "x", "-print-labels", "-run", "rt_pass"],
         stdout="rt_pass\n" + PASS_OUT + ALL, stderr="Group mutatees not enabled yet\n" + PASS_ERR),
]

checks = Checks()
run_cases(checks, prog, solo)
run_cases(checks, group, in_group)
checks.done()
