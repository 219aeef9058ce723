"""How a scenario ends: its status, what it reports on failure, a watchdog
on a session that would hang, and no mutatee left behind in any case.  Each
session runs in a process group of its own: a signal it sent to its group
would not end this test, and the other cases would still be checked."""
import os
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

import procstat
from mutatee import Checks, scratch_dir

SESSION = os.path.join(os.path.dirname(os.path.abspath(__file__)), "outcome_session.py")
# The hanging session's watchdog is short; the others get room for a loaded
# machine, so that only "hangs" ever meets its watchdog.
WATCHDOG = 3
ROOMY = 30

GDB_PART = "---- gdb's own output (tail) ----"
# What gdb prints itself of a program it starts and of one it attaches to.
STARTED = "Temporary breakpoint 1, main ("
ATTACHED = "[Switching to inferior 1"
# A report whose only FAILED line is the stand-in's.
ONE_LINE = "FAILED: stand-in: "

# (case, status, texts in the report, texts in its part of gdb's own output)
CASES = [
    ("passes", 0, [], []),
    ("check_fails", 1, ["FAILED: a check that fails", "---- log (tail) ----",
                        "Passed rt_solo"], [STARTED, "[Inferior 1 (process "]),
    ("skips", 77, ["skipped: no such processor feature"], []),
    ("call_signal_caught", 0, [], []),
    ("call_signal", 1, ["FAILED: stand-in: call ((int (*)(void))0)()", "---- gdb (tail) ----"],
     [STARTED]),
    ("attached_call_signal", 1, ["FAILED: stand-in: call ((int (*)(void))0)()"], [ATTACHED]),
    ("callback_raises", 1, ["FAILED: the session raised", "ZeroDivisionError"],
     [STARTED, "Breakpoint 2, checkIfAttached ("]),
    ("hangs", 1, ["FAILED: stand-in watchdog: session still running after 3 s"],
     [STARTED, "Program terminated with signal SIGKILL"]),
    ("interrupt_no_process", 1, [ONE_LINE + "interrupt: the selected inferior has no process\n"],
     []),
    ("no_pidfd", 1, [ONE_LINE + "interrupt: no pidfd support here (pidfd_open: [Errno 38] "],
     [STARTED]),
    ("follow_before_start", 1, [ONE_LINE + "follow(detach=False) before the program runs: "], []),
]
# The sessions that fail before they start a mutatee.
NO_MUTATEE = ("interrupt_no_process", "follow_before_start")


def watchdog(case):
    return WATCHDOG if case == "hangs" else ROOMY


def run_case(prog, case):
    """(status, report, seconds, working directory) of one session."""
    cwd = scratch_dir(case + "-")
    began = time.monotonic()
    proc = subprocess.run([sys.executable, SESSION, prog, case], cwd=cwd,
                          env=dict(os.environ, STANDIN_TIMEOUT=str(watchdog(case))),
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60,
                          start_new_session=True)
    return proc, proc.stderr.decode(errors="replace"), time.monotonic() - began, cwd


def main():
    prog = sys.argv[1]
    c = Checks()
    with ThreadPoolExecutor(len(CASES)) as pool:
        runs = list(pool.map(lambda case: run_case(prog, case[0]), CASES))
    for (case, status, texts, gdb_texts), (proc, report, took, cwd) in zip(CASES, runs):
        c.equal(proc.returncode, status, case + ": status")
        for text in texts:
            c.contains(report, text, case + ": report")
            if text.startswith(ONE_LINE):
                c.equal(report.count("FAILED"), 1, case + ": one FAILED line")
        if status == 1:
            # The session's own verdict first; what gdb printed itself
            # (its stops and exits) only after the session's report.
            c.check(report.startswith("FAILED: "), case + ": the report begins with FAILED",
                    report[:300])
            gdb_part = report.find(GDB_PART)
            c.check(gdb_part > report.rfind("FAILED: ") or (gdb_part == -1 and not gdb_texts),
                    case + ": gdb's own output after the report", report[-600:])
            for text in gdb_texts:
                c.contains(report[gdb_part:] if gdb_part >= 0 else "", text,
                           case + ": gdb's own output")
            c.check("[Inferior" not in proc.stdout.decode(errors="replace"),
                    case + ": nothing of gdb's on standard output", proc.stdout[-300:])
        c.check(took < watchdog(case) + 10, case + ": ends in bounded time", "%.1f s" % took)
        if case in NO_MUTATEE:
            c.check(not os.path.exists(os.path.join(cwd, "mutatee.pid")),
                    case + ": no mutatee started")
            continue
        with open(os.path.join(cwd, "mutatee.pid")) as f:
            pid = int(f.read())
        deadline = time.monotonic() + 5
        while procstat.alive(pid) and time.monotonic() < deadline:
            time.sleep(0.05)
        c.check(not procstat.alive(pid), case + ": no mutatee left running", pid)
    c.done()


main()
