"""Each test's scratch folder: made empty before the test, removed after a
pass or a skip, kept and named after a failure.

    python3 scratch_folders.py <in_scratch.py>
"""

import os
import subprocess
import sys
import tempfile

from mutatee import Checks

RUNNER = sys.argv[1]

# what the test does, its status as the runner passes it on, whether its
# folder stays.
CASES = [
    ("passes", "exit 0", 0, False),
    ("is skipped", "exit 77", 77, False),
    ("fails", "exit 3", 3, True),
    ("dies of a signal", "kill -SEGV $$", -11, True),
]

checks = Checks()
top = tempfile.mkdtemp(prefix="scratch-", dir=os.getcwd())
for what, line, status, kept in CASES:
    work = os.path.join(top, what.replace(" ", "_"), "c_abs")
    os.makedirs(work)
    with open(os.path.join(work, "left_by_an_earlier_run"), "w"):
        pass
    p = subprocess.run([sys.executable, RUNNER, work, "bash", "-c",
                        'ls -A; echo result > "out"; ' + line],
                       capture_output=True, text=True, timeout=30)
    checks.equal(p.stdout, "", "a test that %s starts in an empty folder" % what)
    checks.equal(p.returncode, status, "a test that %s: status" % what)
    checks.equal(os.path.exists(os.path.join(work, "out")), kept,
                 "a test that %s: folder kept" % what)
    named = ("scratch folder kept: %s\n" % work) in p.stderr
    checks.equal(named, kept, "a test that %s: the folder named" % what)
checks.done()
