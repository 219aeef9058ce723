"""The services a test calls while it runs, from inside a mutatee: the
rt_services row of rt_group (verifyScalarValue, precisionSleep, the event
source, thread, lock and barrier helpers, the standard-output redirection;
it logs one line per failed check) and the Fortran unit of rt_fortran, whose
unit-6 output lands in the output log.

Then what only the mutator calls or reads, by the stand-in's inferior
calls and reads in a group program (rt_group) and a solo one (rt_solo, or
rt_fortran in a Fortran build), stopped at a test's entry: each wrapper
unit's groupable_mutatee and what its kill_compiler_warnings_<test>
returns, the resume-log writers' files and their error report (a driver
report: on standard error, or in the test's database log after
"-dboutput"), and the warning variant of the output driver that
closeDatabaseOutputDriver puts in place, as its five operations and the
run after it show."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))  # inside gdb too

import standin
from mutatee import Checks, scratch_dir
from rtcases import ALL, Case, build_of, run_cases, sibling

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

GROUP_ROWS = ["rt_pass", "rt_fail", "rt_exit", "rt_stop", "rt_services"]
NO_FILE = "Error opening mutatee resumelog: No such file or directory\n"
WARNING = re.compile(r"^\[\.\./src/mutatee_util:\d+\] - WARNING: output object not properly "
                     r"initialized\n$")
# The warning variant's operations, each called through the active record.
WARNING_OPS = ['output->log(STDERR, "log %d\\n", 1)', 'output->vlog(STDERR, "vlog\\n", 0)',
               'output->redirectStream(LOGINFO, "elsewhere")', "output->logResult(PASSED)",
               'output->setTestName("another")']

# (program, options, the row whose entry the stand-in stops at, its rows,
# 1 in a group build, where the driver reports of that stop go)
if build.startswith("f_"):
    PROGRAMS = [(prog, ["-run", "rt_fortran"], "rt_fortran", ["rt_fortran"], 0, "stderr")]
else:
    PROGRAMS = [
        (prog, ["-dboutput", "-run", "rt_pass,rt_fail"], "rt_pass", GROUP_ROWS, 1, "dblog.rt_pass"),
        (sibling(prog, "rt_solo"), ["-run", "rt_solo"], "rt_solo", ["rt_solo"], 0, "stderr"),
    ]


def text(path):
    if not os.path.exists(path):
        return None
    with open(path) as f:
        return f.read()


def unit_statics(m, row):
    """testname and groupable_mutatee of the wrapper unit that holds row."""
    import gdb  # the session runs inside gdb
    block = gdb.block_for_pc(m.addr("kill_compiler_warnings_" + row))
    values = {}
    for name in ("testname", "groupable_mutatee"):
        sym = gdb.lookup_symbol(name, block)[0]
        values[name] = int(sym.value()) if sym is not None else None
    return values


def mutator_only(c, m, program, args, row, rows, grouped, reports):
    what = os.path.basename(program)
    cwd = scratch_dir()
    m.program = program
    m.cmd("delete")
    m.start(*args, cwd=cwd)
    m.at_entry(row + "_mutatee", lambda m: True)
    c.equal(m.cont().kind, "breakpoint", "%s: at the entry of %s" % (what, row))

    # Each wrapper unit's statics, and its function's result: the name
    # advanced by groupable_mutatee.
    for r in rows:
        statics = unit_statics(m, r)
        c.equal(statics["groupable_mutatee"], grouped, "%s: %s's groupable_mutatee" % (what, r))
        c.equal(m.string("(const char *)%d" % statics["testname"]), r,
                "%s: %s's testname" % (what, r))
        got = m.call("kill_compiler_warnings_" + r)
        c.equal(got, statics["testname"] + grouped,
                "%s: kill_compiler_warnings_%s returns testname + groupable_mutatee" % (what, r))
        c.equal(m.string("(const char *)%d" % got), r[grouped:],
                "%s: the text kill_compiler_warnings_%s returns" % (what, r))

    # The table as the mutator reads it, and the result calls that nothing
    # in the programs makes: test_fails undoes test_passes, for the named
    # row only.
    c.equal([m.read("mutatee_funcs[%d].grouped" % i) for i in range(len(rows))],
            [grouped] * len(rows), "%s: each row's grouped field" % what)
    last = rows[-1]
    for call, want in [('test_passes("%s")' % last, 1), ('test_fails("%s")' % last, 0),
                       ('test_passes("%s")' % last, 1), ('test_fails("no_such_test")', 1),
                       ('test_fails("%s")' % last, 0)]:
        m.call(call)
        c.equal([m.read("passedTest[%d]" % i) for i in range(len(rows))],
                [0] * (len(rows) - 1) + [want], "%s: passedTest after %s" % (what, call))
    c.equal(m.string("humanlog_name"), "-", "%s: humanlog_name" % what)

    # The resume-log writers: the first truncates, the second appends; a
    # file that cannot be opened is a driver report and nothing else.
    stderr = lambda: m.result().stderr
    log = lambda: text(os.path.join(cwd, reports)) if reports != "stderr" else stderr()
    with open(os.path.join(cwd, "r"), "w") as f:
        f.write("an earlier run\nof two lines\n")
    before, errors = log(), stderr()
    steps = [('updateResumeLog("r", "first")', "first\n"),
             ('updateResumeLogCompleted("r")', "first\n+\n"),
             ('updateResumeLogCompleted("r")', "first\n+\n+\n"),
             ('updateResumeLog("r", "second")', "second\n")]
    for call, want in steps:
        c.equal(m.call(call), None, "%s: %s returns nothing" % (what, call))
        c.equal(text(os.path.join(cwd, "r")), want, "%s: the file after %s" % (what, call))
    c.equal(log(), before, "%s: the writers report nothing when they can write" % what)
    m.call('updateResumeLog("nodir/r", "first")')
    m.call('updateResumeLogCompleted("nodir/r")')
    c.equal(log(), (before or "") + NO_FILE * 2,
            "%s: the writers' report of a file they cannot open" % what)
    if reports != "stderr":
        c.equal(stderr(), errors, "%s: nothing on standard error" % what)
    c.equal(text(os.path.join(cwd, "mutatee_resumelog")), row + "\n",
            "%s: the runtime's own resume log untouched" % what)

    # The warning variant: each operation writes its one line, and does
    # nothing else.
    errors = stderr()
    m.call('nullSetTestName("another")')
    c.equal((stderr(), m.result().stdout), (errors, ""), "%s: nullSetTestName writes nothing" % what)
    m.call("closeDatabaseOutputDriver")
    for op in WARNING_OPS:
        errors = stderr()
        m.call(op)
        line = stderr()[len(errors):]
        c.check(WARNING.match(line), "%s: %s writes the warning line" % (what, op), repr(line))
    c.equal(m.string("loginfofn"), "-", "%s: the warning redirectStream changes no stream" % what)
    c.equal(m.read("dblog_filename"), 0, "%s: closeDatabaseOutputDriver frees the log name" % what)
    reported = log()
    errors = stderr()
    r = m.finish()
    tail = r.stderr[len(errors):]
    if grouped:
        # rt_pass's driver report and the run loop's setTestName of rt_fail
        # reach the warning variant: no line in a database log, no log of
        # rt_fail.
        lines = tail.splitlines(True)
        c.equal([l for l in lines if not WARNING.match(l)],
                ["Passed rt_pass\n", "**Failed** rt_fail\n"], "%s: the run's own lines" % what)
        c.equal(len(lines), 4, "%s: a warning line for the report and the test name" % what)
        c.equal(text(os.path.join(cwd, reports)), reported, "%s: nothing more in %s" % (what, reports))
        c.equal(text(os.path.join(cwd, "dblog.rt_fail")), None, "%s: no log of rt_fail" % what)
        c.equal((r.status, r.resume), (255, ["rt_pass", "1", "rt_fail", "0"]),
                "%s: status and resume log" % what)
    else:
        c.equal((r.status, r.resume), (0, [row, "1"]), "%s: status and resume log" % what)


def session(m):
    checks = Checks()
    run_cases(checks, prog, cases)
    for program in PROGRAMS:
        mutator_only(checks, m, *program)
    checks.done()


standin.scenario(session)
