"""Tables of command-line cases for the runtime's tests: each case runs the
mutatee once in a fresh working directory and compares what it left (status,
streams, resume log, files) with what the case expects."""

import os
import re
import shutil
import subprocess
from dataclasses import dataclass, field
from typing import Callable, Dict, List, Optional

from mutatee import run, scratch_dir

ABSENT = object()   # expected value of a file that must not exist
ANY = object()      # not checked

# What rt_group's rows write, and the closing line of a run in which every
# selected test passed.
GROUP_ROWS = 5
PASS_OUT = "rt_pass status line\n"
PASS_ERR = "rt_pass driver report\nPassed rt_pass\n"
FAIL_ERR = "**Failed** rt_fail\n"
ALL = "All tests passed.\n"

# Every option that takes a value, and the driver report when the value is
# missing (the command line ends with the option).
MISSING_VALUE = [
    ("-log", "Missing log file name\n"),
    ("-attach", "attach usage\nUsage: mutatee [-attach <fd>] [-verbose] -run <num> ..\n"),
    ("-run", "-run must be followed by a test name\n"),
    ("-label", "-label must be followed by a label string\n"),
    ("-humanlog", "-humanlog must be followed by a file name or '-'\n"),
    ("-resumelog", "-resumelog must be followed by a file name\n"),
    ("-uniqueid", "-uniqueid must be followed by a number\n"),
    ("-signal_file", "-signal_file must be followed by a file name\n"),
    ("-signal_fd", "-signal_fd must be followed by a descriptor\n"),
]

SANITIZER_REPORT = re.compile(r"(ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: \w+Sanitizer)")


def build_of(prog):
    """Build suffix of a program path, e.g. c_pic_static or f_abs."""
    m = re.search(r"_((?:c|cxx|f)_(?:pic|abs)(?:_static)?)$", os.path.basename(prog))
    if not m:
        raise SystemExit("cannot tell the build of %s" % prog)
    return m.group(1)


def sibling(prog, deliverable):
    """The program of another deliverable in the same build and folder."""
    return os.path.join(os.path.dirname(prog), "%s_%s" % (deliverable, build_of(prog)))


def not_valid(name, argv0, rows):
    """setRunTest's report of a name that no row has."""
    return "%s is not a valid test for this mutatee: %s, max_tests = %d\n" % (name, argv0, rows)


def prefill(name, text):
    """Setup: a file of the working directory with earlier contents."""
    def setup(cwd):
        with open(os.path.join(cwd, name), "w") as f:
            f.write(text)
    return setup


def directory(name):
    """Setup: a directory where the run wants to write a file."""
    def setup(cwd):
        os.mkdir(os.path.join(cwd, name))
    return setup


def banner(argv0, build):
    return 'Mutatee %s [%s]:""\n' % (argv0, "C++" if build.startswith("cxx") else "C")


@dataclass
class Case:
    name: str
    args: List[str]
    status: Optional[int] = 0
    stdout: object = ANY
    stderr: object = ANY
    resume: object = ANY                 # list of lines, ABSENT, or ANY
    files: Dict[str, object] = field(default_factory=dict)   # name -> text, ABSENT
    stdout_has: List[str] = field(default_factory=list)
    stderr_has: List[str] = field(default_factory=list)
    setup: Optional[Callable[[str], None]] = None          # called with the cwd
    argv0: Optional[str] = None
    stdin: object = subprocess.DEVNULL
    more: Optional[Callable[[object, object], None]] = None   # more(checks, result)
    clean_stderr: bool = False           # no sanitizer report may appear


def _compare(checks, what, got, want):
    if want is ANY:
        return
    if want is ABSENT:
        checks.check(got is None, what + " must not exist", "got %r" % (got,)[:3000])
    else:
        checks.equal(got, want, what)


def run_case(checks, prog, case):
    """Run one case in a new folder and check it; returns the Result."""
    cwd = scratch_dir()
    failures = len(checks.failures)
    if case.setup is not None:
        case.setup(cwd)
    r = run(prog, case.args, argv0=case.argv0, cwd=cwd, stdin=case.stdin)
    tag = case.name
    checks.equal(r.status, case.status, "%s: exit status (signal %r)" % (tag, r.sig))
    _compare(checks, tag + ": stdout", r.stdout, case.stdout)
    _compare(checks, tag + ": stderr", r.stderr, case.stderr)
    _compare(checks, tag + ": resume log", r.resume, case.resume)
    for name, want in case.files.items():
        _compare(checks, "%s: file %s" % (tag, name), r.file(name), want)
    for part in case.stdout_has:
        checks.contains(r.stdout, part, tag + ": stdout")
    for part in case.stderr_has:
        checks.contains(r.stderr, part, tag + ": stderr")
    if case.clean_stderr:
        m = SANITIZER_REPORT.search(r.stderr)
        checks.check(m is None, tag + ": sanitizer report",
                     None if m is None else r.stderr[max(0, m.start() - 200):m.start() + 1500])
    if case.more is not None:
        case.more(checks, r)
    if len(checks.failures) == failures:
        shutil.rmtree(cwd)   # a failed case keeps its folder for a look
    return r


def run_cases(checks, prog, cases):
    for case in cases:
        run_case(checks, prog, case)
