"""The services a test calls while it runs, from inside a mutatee: the
rt_services row of rt_group (verifyScalarValue, precisionSleep, the event
source, thread, lock and barrier helpers, the standard-output redirection;
it logs one line per failed check) and the Fortran unit of rt_fortran, whose
unit-6 output lands in the output log."""

import os
import sys

from mutatee import Checks
from rtcases import ALL, Case, build_of, run_cases

prog = os.path.abspath(sys.argv[1])
build = build_of(prog)

if build.startswith("f_"):
    UNIT6 = " rt_fortran unit 6 line          43\n"
    cases = [
        Case("Fortran output on standard output", ["-run", "rt_fortran"],
             stdout=UNIT6 + ALL, stderr="Passed rt_fortran\n", resume=["rt_fortran", "1"]),
        Case("Fortran output in the -log file", ["-log", "f", "-run", "rt_fortran"],
             stdout="", stderr="", files={"f": UNIT6 + "Passed rt_fortran\n" + ALL}),
    ]
else:
    FD1 = "rt_services wrote this on descriptor 1\n"
    MISMATCH = "**Failed** test rt_services (verify)\n  differs = 4, not 5\n"
    AFTER = "Passed rt_services\n  after_pass = 1, not 2\n"
    cases = [
        Case("services, console", ["-run", "rt_services"], stdout=FD1 + ALL,
             stderr=MISMATCH + AFTER, resume=["rt_services", "1"]),
        Case("services, descriptor 1 into the -log file and back", ["-log", "f", "-run", "rt_services"],
             stdout="", stderr="", files={"f": MISMATCH + FD1 + AFTER + ALL}),
    ]

checks = Checks()
run_cases(checks, prog, cases)
checks.done()
