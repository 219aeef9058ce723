"""Each test's scratch folder: made empty before the test, removed after a
pass or a skip, kept and named after a failure; so is the folder a test
makes outside it (mutatee.outside_folder: the socket peer's).

    python3 scratch_folders.py <in_scratch.py>
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

import mutatee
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
# A test's command that makes a folder outside its own and says where.
OUTSIDE = ('"%s" -c "import mutatee, sys; sys.stderr.write(\'outside %%s\\n\' %% '
           'mutatee.outside_folder(\'scratch-outside-\', \'%s\'))"; '
           % (sys.executable, os.getcwd()))
env = dict(os.environ, PYTHONPATH=os.path.dirname(os.path.abspath(mutatee.__file__)))
for what, line, status, kept in CASES:
    work = os.path.join(top, what.replace(" ", "_"), "c_abs")
    os.makedirs(work)
    with open(os.path.join(work, "left_by_an_earlier_run"), "w"):
        pass
    p = subprocess.run([sys.executable, RUNNER, work, "bash", "-c",
                        'ls -A; echo result > "out"; ' + OUTSIDE + line],
                       capture_output=True, text=True, timeout=30, env=env)
    checks.equal(p.stdout, "", "a test that %s starts in an empty folder" % what)
    checks.equal(p.returncode, status, "a test that %s: status" % what)
    checks.equal(os.path.exists(os.path.join(work, "out")), kept,
                 "a test that %s: folder kept" % what)
    named = ("scratch folder kept: %s\n" % work) in p.stderr
    checks.equal(named, kept, "a test that %s: the folder named" % what)
    outside = re.findall(r"^outside (.*)$", p.stderr, re.M)
    checks.check(len(outside) == 1 and outside[0] != work,
                 "a test that %s: a folder outside its own" % what, p.stderr)
    for path in outside:
        checks.equal((os.path.isdir(path), ("folder outside it kept: %s\n" % path) in p.stderr),
                     (kept, kept), "a test that %s: the folder outside kept and named" % what)
        shutil.rmtree(path, ignore_errors=True)
checks.done()
