"""Helpers of the lifecycle and fork/exec scenarios: waiting on processes
outside gdb, their argument vectors, calls that the stand-in
makes fail, processes that never end by themselves, the fork of two
processes that both go on, and the counting mutatees test3_2 and test3_4."""

import os
import select
import time

import procstat
import standin
import symbols
from mutatee import Checks, program, run


def is_cxx(m):
    return "_cxx_" in os.path.basename(m.program)


def build_of(program):
    """The build suffix of a program path ("_c_pic", "_cxx_abs", ...)."""
    name = os.path.basename(program)
    return name[name.index("_c"):]


def check_with_companion(m, c, rows, companion, companion_rows):
    """Check the names of the program and of its exec companion of the same
    build; the companion's path."""
    path = program(companion + build_of(m.program))
    symbols.check(m, c, rows)
    real, m.program = m.program, path
    symbols.check(m, c, companion_rows)
    m.program = real
    return path


def wait_until(pred, timeout=20):
    """pred()'s first true value within `timeout` seconds, else its last."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = pred()
        if value:
            return value
        time.sleep(0.02)
    return pred()


def fresh_logs(folder):
    """Runs sharing a folder each start without the logs of an earlier one."""
    for name in ("mutatee.log", "resume.log"):
        path = os.path.join(folder, name)
        if os.path.exists(path):
            os.unlink(path)


def read_byte(fd, seconds=20):
    ready, _, _ = select.select([fd], [], [], seconds)
    return os.read(fd, 1) if ready else None


def cmdline(pid):
    """The argument vector of a live process."""
    with open("/proc/%d/cmdline" % pid, "rb") as f:
        return [a.decode(errors="replace") for a in f.read().split(b"\0")[:-1]]


def once_per_process(callback):
    """The callback, run at the first hit in each process only.  With two
    processes followed, gdb can report a hit a second time at the same
    place, the process not having moved on: the other process's event (its
    exit, a hit), reported while gdb steps this one over the breakpoint,
    cancels the step, and the next resume runs onto the breakpoint again.
    Each function instrumented this way runs once per process by design;
    the runs without a debugger count its lines.  A callback that only
    reads, or writes the same values again, needs no such guard and still
    sees a second real call."""
    done = set()

    def first(m):
        if m.pid not in done:
            done.add(m.pid)
            return callback(m)
        return None
    return first


def fail_calls(m, caller, callee, value):
    """Each call of callee in caller is skipped and seems to return value
    (a fork or an exec that fails)."""
    def fail(m, after):
        m.set_reg("eax", value & 0xffffffff)
        m.set_reg("eip", after)
    sites = m.call_sites(caller, callee)
    for address, after in sites:
        m.at_address(address, lambda m, after=after: fail(m, after), argbase=0)
    if not sites:
        raise standin.StandinError("no call of %s in %s" % (callee, caller))


def spinner(m, c, test, rows, line="Mutatee spinning.\n"):
    """Check the names `rows`, start a mutatee that never ends by itself
    outside gdb with "-verbose" (its debug line must reach the stream before
    it spins) and attach to it in its entry function.  The Popen."""
    symbols.check(m, c, rows)
    proc = m.spawn("-verbose", "-run", test, resumelog=True)
    c.check(wait_until(lambda: line in m.result().stdout), "%r written before it spins" % line,
            m.result().stdout)
    m.attach(proc.pid)
    check_in(m, c, test + "_mutatee", "attached in the loop of the entry function")
    return proc


def detach_and_end(m, c, proc, test):
    """Detach from a process that never ends by itself: it must go on as it
    was (still in its entry function, never having returned into the
    runtime); then the scenario ends it."""
    m.cmd("detach")
    time.sleep(0.3)
    c.check(proc.poll() is None and procstat.state(proc.pid) in ("R", "S"),
            "%s goes on after the detach" % test, procstat.state(proc.pid))
    proc.kill()
    proc.wait(timeout=20)
    c.equal(proc.returncode, -9, "%s ends only when the scenario ends it" % test)
    c.equal(m.result().resume, [test], "%s never returned into the runtime" % test)


def check_in(m, c, func, what):
    """The stopped process is inside func."""
    c.contains(m.cmd("bt"), func, what)


def fork_both(m, c, test, flag=None, flag_in=("parent", "child"), fork_fails=False):
    """Run a fork test under gdb following both processes.  At the return of
    <test>_func1 each process's dummyVal is read and, when `flag` is given,
    the flag is set in the processes named by `flag_in`.  Returns
    (parent pid, {pid: dummyVal}, Result)."""
    m.start("-run", test, log=True, resumelog=True)
    parent = m.pid
    m.follow("parent", detach=False)
    seen = {}

    def after(m):
        seen[m.pid] = m.read("dummyVal")
        role = "parent" if m.pid == parent else "child"
        if flag and role in flag_in:
            m.write(flag, 1)
    # Not guarded by once_per_process: a hit gdb reports twice reads and
    # writes the same again, while a second real call shows as dummyVal 20.
    m.at_exit(test + "_func1", after)
    if fork_fails:
        fail_calls(m, test + "_mutatee", "fork", -1)
    r = m.finish()
    m.cmd("delete")
    return parent, seen, r


def fork_scenario(test, rows, passes=False):
    """The scenario of test_fork_5 to test_fork_9: both processes call the
    test's function once, each with its own dummyVal; test_fork_5 passes in
    each process whose flag the mutator set; a failed fork is logged."""
    flag = test + "_passed" if passes else None

    def session(m):
        c = Checks()
        symbols.check(m, c, rows)
        # The mutator finds the fork and the call of the test's function in
        # the entry function itself.
        entry = test + "_mutatee"
        for callee in ("fork", test + "_func1"):
            c.check(m.call_sites(entry, callee), "%s calls %s directly" % (entry, callee),
                    [i for i in m.instructions(entry) if i[1].startswith("call")])
        # (what, processes whose flag is set, exit statuses and resume-log
        # verdicts of parent and child)
        cases = [("both processes instrumented", ("parent", "child"),
                  (0, 0) if passes else (255, 255))]
        if passes:
            cases.append(("flag set in the parent only", ("parent",), (0, 255)))
        for what, flag_in, statuses in cases:
            parent, seen, r = fork_both(m, c, test, flag, flag_in)
            child = [p for p in seen if p != parent]
            c.check(parent in seen and len(child) == 1, what + ": function ran in both",
                    seen)
            c.equal(sorted(seen.values()), [10, 10], what + ": dummyVal 10 in each process")
            if child:
                c.equal({p: r.exits.get(p) for p in (parent, child[0])},
                        {parent: (statuses[0], None), child[0]: (statuses[1], None)},
                        what + ": exit statuses")
            verdicts = sorted("1" if s == 0 else "0" for s in statuses)
            c.equal((r.resume or [])[:1] + sorted((r.resume or [])[1:]), [test] + verdicts,
                    what + ": one row started, one verdict per process")
        # Without a mutator, and with "-verbose": nothing buffered before the
        # fork is written twice, each process writes its own lines.
        r = run(m.program, ["-verbose", "-run", test], resumelog=True)
        c.equal(r.stdout.count("Mutatee "), 1, "banner written once")
        for line in ("Parent: starting tests\n", "Parent: done with tests, exiting\n",
                     "Child: starting tests\n", "Child: done with tests, exiting\n"):
            c.equal(r.stdout.count(line), 1, "without a mutator: %r once" % line)
        c.equal(r.resume, [test, "0", "0"], "without a mutator: both processes fail")
        parent, seen, r = fork_both(m, c, test, flag, fork_fails=True)
        c.equal(seen, {}, "failed fork: function not called")
        c.equal(r.log, "error on fork\n", "failed fork: logged")
        c.equal(r.exits, {parent: (255, None)}, "failed fork: one process, failed")
        c.equal(r.resume, [test, "0"], "failed fork: resume log")
        c.done()
    standin.scenario(session)


def counting_scenario(test):
    """test3_2 and test3_4: count `i` to 2000000 and return without passing."""
    rows = [(test + "_mutatee", "int (void)", "T", None, None)]

    def session(m):
        c = Checks()
        symbols.check(m, c, rows)
        symbols.check_frames(c, [(test + "_mutatee", [], [("i", "int")])])
        m.start("-verbose", "-run", test, log=True, resumelog=True)
        seen = []
        m.at_exit(test + "_mutatee", lambda m: seen.append(m.read("i")))
        r = m.finish()
        c.equal(seen, [2000000], "i at the return")
        c.equal(r.status, 255, "status: the test never passes")
        c.equal(r.resume, [test, "0"], "resume log")
        c.equal(r.stdout, "Mutatee exiting.\n", "debug line")
        c.check("All tests passed." not in (r.log or ""), "no pass", r.log)
        c.done()
    standin.scenario(session)
