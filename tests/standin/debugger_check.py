"""The stand-in's check of its debugger before a session: a debugger that
cannot make an inferior call or write $st0 in a 32-bit program (gdb 13 on a
processor with AMX) ends the session at once with one line naming the
cause, before any mutatee runs.  The failing debuggers are played by a
wrapper that answers the check as such a gdb does and otherwise runs the
real one."""
import os
import subprocess
import sys

from mutatee import Checks, scratch_dir

SESSION = os.path.join(os.path.dirname(os.path.abspath(__file__)), "outcome_session.py")
XSTATE = "Couldn't write extended state status: Bad address."

# The wrapper: the probe's commands get the answers of FAKE_GDB; the rest
# goes to the real debugger.
WRAPPER = r'''#!%(python)s
import os, sys
real, mode = %(real)r, os.environ.get("FAKE_GDB", "")
args = sys.argv[1:]
if args == ["--version"] and mode:
    print("GNU gdb (Debian 13.1-3) 13.1")
    sys.exit(0)
probe = os.environ.get("STANDIN_PROBE")
if not mode or not args or args[-1] != probe:
    os.execv(real, [real] + args)
for i, a in enumerate(args):
    if i == 0 or args[i - 1] != "-ex":
        continue
    if a.startswith("echo "):
        print(a[5:].replace("\\n", ""))
    elif a.startswith("print probe_add"):
        print(%(xstate)r if mode == "call" else "$1 = 5")
    elif a.startswith("set var $st0"):
        print(%(xstate)r if mode == "x87" else "", end="")
    elif a == "print $st0":
        print("$2 = 1.5" if mode == "x87" else "$2 = 2.25")
'''

# (case, debugger's answer, status, the one report line's text or None)
CASES = [
    ("healthy", "", 0, None),
    ("call fails", "call", 1,
     "cannot make an inferior call in a 32-bit program on this processor: " + XSTATE),
    ("x87 write fails", "x87", 1,
     "cannot write the x87 register $st0 in a 32-bit program on this processor: " + XSTATE),
    ("no debugger named", None, 1,
     "STANDIN_GDB names no debugger; run the scenarios through ctest (bash scripts/test)"),
]


def main():
    prog = sys.argv[1]
    c = Checks()
    wrapper = os.path.join(scratch_dir("gdb-"), "gdb")
    with open(wrapper, "w") as f:
        f.write(WRAPPER % {"python": sys.executable, "real": os.environ["STANDIN_GDB"],
                           "xstate": XSTATE})
    os.chmod(wrapper, 0o755)
    for case, mode, status, line in CASES:
        cwd = scratch_dir(case.replace(" ", "_") + "-")
        env = dict(os.environ, STANDIN_GDB=wrapper, FAKE_GDB=mode or "")
        if mode is None:
            del env["STANDIN_GDB"]
        proc = subprocess.run([sys.executable, SESSION, prog, "passes"], cwd=cwd, env=env,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60,
                              text=True)
        c.equal(proc.returncode, status, case + ": status")
        ran = os.path.exists(os.path.join(cwd, "mutatee.pid"))
        if line is None:
            c.check(ran and "FAILED" not in proc.stderr, case + ": the session ran and passed",
                    proc.stderr[-2000:])
            continue
        c.check(not ran, case + ": no mutatee was started")
        lines = proc.stderr.splitlines()
        c.check(len(lines) == 1 and lines[0].startswith("FAILED: stand-in: ")
                and lines[0].endswith(line), case + ": one line naming the cause", lines)
    c.done()


main()
