"""Runs one test in a scratch folder of its own, made empty first:

    python3 in_scratch.py <folder> <command...>

A test that passes (status 0) or is skipped (77) leaves nothing behind: its
folder is removed.  A failing one keeps it, with whatever the mutatees and
the stand-in wrote there, and its last line names it."""

import os
import shutil
import signal
import subprocess
import sys

work, cmd = os.path.abspath(sys.argv[1]), sys.argv[2:]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)

child = subprocess.Popen(cmd, cwd=work)
# ctest ends a test that runs out of time with SIGTERM or SIGKILL; pass the
# first on so the test can end its own processes, and keep its folder.
signal.signal(signal.SIGTERM, lambda *_: child.send_signal(signal.SIGTERM))
status = child.wait()

if status in (0, 77):
    shutil.rmtree(work, ignore_errors=True)
    if os.path.exists(work):
        sys.stderr.write("scratch folder not wholly removed: %s\n" % work)
else:
    sys.stderr.write("scratch folder kept: %s\n" % work)
sys.stderr.flush()
if status < 0:
    signal.signal(-status, signal.SIG_DFL)
    os.kill(os.getpid(), -status)
sys.exit(status)
