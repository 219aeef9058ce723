"""Runs one test in a scratch folder of its own, made empty first:

    python3 in_scratch.py <folder> <command...>

A test that passes (status 0) or is skipped (77) leaves nothing behind: its
folder is removed.  A failing one keeps it, with whatever the mutatees and
the stand-in wrote there, and its last line names it.

What a test has to make outside its folder (the socket peer's short
folder, for the socket path's length limit) it names by a link in its
folder (mutatee.outside_folder, which finds it through SCRATCH_FOLDER):
removed with the folder, or kept and named beside it."""

import os
import shutil
import signal
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import mutatee  # noqa: E402

work, cmd = os.path.abspath(sys.argv[1]), sys.argv[2:]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)

child = subprocess.Popen(cmd, cwd=work, env=dict(os.environ, **{mutatee.SCRATCH_FOLDER: work}))
# ctest ends a test that runs out of time with SIGTERM or SIGKILL; pass the
# first on so the test can end its own processes, and keep its folder.
signal.signal(signal.SIGTERM, lambda *_: child.send_signal(signal.SIGTERM))
status = child.wait()

outside = mutatee.outside_folders(work)
if status in (0, 77):
    for path in outside:
        shutil.rmtree(path, ignore_errors=True)
    shutil.rmtree(work, ignore_errors=True)
    for path in outside + [work]:
        if os.path.exists(path):
            sys.stderr.write("scratch folder not wholly removed: %s\n" % path)
else:
    for path in outside:
        if os.path.exists(path):
            sys.stderr.write("folder outside it kept: %s\n" % path)
    sys.stderr.write("scratch folder kept: %s\n" % work)
sys.stderr.flush()
if status < 0:
    signal.signal(-status, signal.SIG_DFL)
    os.kill(os.getpid(), -status)
sys.exit(status)
