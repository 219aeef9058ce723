"""scripts/test-debian13's end: a passing run removes the system it made and
debootstrap's log, a failing one keeps them and names the folder and the
failed step in its last line, --keep keeps the system after a pass.
debootstrap, mount, umount, chroot, dpkg-query and id are fakes on PATH
(the system a few folders, the steps inside it ending as the case says), on
a checkout of the scripts alone; the binds' undoing is not seen here, as
nothing is really mounted.

    python3 debian13.py <scripts folder>
"""

import os
import shutil
import subprocess
import sys

import fakes
from mutatee import Checks

SCRIPTS = os.path.abspath(sys.argv[1])
WORK = os.getcwd()
BIN = os.path.join(WORK, "bin")
LOG = os.path.join(WORK, "calls.log")

FAKES = {
    "debootstrap": 'echo "debootstrap $*" >>"$FAKE_LOG"; echo "I: Base system installed"\n'
                   'mkdir -p "$3/proc" "$3/sys" "$3/dev/pts" "$3/etc/apt/apt.conf.d"\n'
                   'exit "${FAKE_DEBOOTSTRAP_RC:-0}"\n',
    "mount": 'echo "mount $*" >>"$FAKE_LOG"\n',
    "umount": 'echo "umount $*" >>"$FAKE_LOG"\n',
    # The last argument is the command line run inside.
    "chroot": 'for c; do :; done; echo "chroot $c" >>"$FAKE_LOG"\n'
              'case $c in *scripts/setup) exit "${FAKE_SETUP_RC:-0}" ;; *) exit "${FAKE_TEST_RC:-0}" ;; esac\n',
    "dpkg-query": 'echo "install ok installed"\n',
    "id": '[ "$*" = -u ] && { echo 0; exit 0; }\nPATH=${PATH#*:} exec id "$@"\n',
}
fakes.tools(BIN, FAKES)
REPO = fakes.scripts_checkout(SCRIPTS, os.path.join(WORK, "repo"))
ROOT = os.path.join(WORK, "debian13")
BOOTLOG = ROOT + ".debootstrap.log"
INSIDE = ["chroot cd /srv/mutatee-suite && bash scripts/setup",
          "chroot cd /srv/mutatee-suite && bash scripts/test"]

CASES = [
    # what, options, fakes' statuses, status, kept, the last line, steps run inside
    ("pass", [], {}, 0, False, "passed; %s removed" % ROOT, INSIDE),
    ("pass with --keep", ["--keep"], {}, 0, True,
     "passed; the Debian 13 system is kept in %s (--keep)" % ROOT, INSIDE),
    ("setup fails inside", [], {"SETUP_RC": "3"}, 3, True,
     "scripts/setup inside it failed (status 3); the Debian 13 system is kept in " + ROOT, INSIDE[:1]),
    ("tests fail inside", [], {"TEST_RC": "8"}, 8, True,
     "scripts/test inside it failed (status 8); the Debian 13 system is kept in " + ROOT, INSIDE),
    ("debootstrap fails", [], {"DEBOOTSTRAP_RC": "1"}, 1, True,
     "debootstrap (its log: %s) failed (status 1); the Debian 13 system is kept in %s" % (BOOTLOG, ROOT),
     []),
]

checks = Checks()
for what, options, rcs, status, kept, last, inside in CASES:
    if os.path.exists(LOG):
        os.remove(LOG)
    # What an earlier kept run left: made afresh.
    os.makedirs(os.path.join(ROOT, "left-over"), exist_ok=True)
    env = dict(os.environ, PATH=BIN + ":" + os.environ["PATH"], FAKE_LOG=LOG,
               MUTATEE_DEBIAN_ARCHIVE="file:" + os.path.join(WORK, "archive"))
    env.update(("FAKE_" + k, v) for k, v in rcs.items())
    p = subprocess.run(["bash", os.path.join(REPO, "scripts/test-debian13")] + options + [ROOT],
                       env=env, capture_output=True, text=True, timeout=60)
    lines = p.stderr.splitlines()
    checks.equal(p.returncode, status, "%s: status" % what)
    checks.equal(lines[-1] if lines else "", "test-debian13: " + last, "%s: the last line" % what)
    checks.equal((os.path.exists(ROOT), os.path.exists(BOOTLOG)), (kept, kept),
                 "%s: the system and debootstrap's log kept" % what)
    checks.check(not os.path.exists(os.path.join(ROOT, "left-over")), "%s: made afresh" % what)
    calls = open(LOG).read().splitlines() if os.path.exists(LOG) else []
    checks.equal([c for c in calls if c.startswith("chroot")], inside, "%s: the steps inside" % what)
    shutil.rmtree(ROOT, ignore_errors=True)
    if os.path.exists(BOOTLOG):
        os.remove(BOOTLOG)

checks.done()
