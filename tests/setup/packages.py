"""The packages setup needs: installed by apt as root; an ordinary user who
lacks some is stopped at once with one line naming the command to run as
root, before anything else is done.  dpkg, dpkg-query, apt-get, id and gdb
are fakes on PATH and the archive a folder that does not exist, so no
package is touched and no network is needed.

    python3 packages.py <scripts folder>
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
LOG = os.path.join(WORK, "apt.log")

FAKES = {
    # Installed unless named in $FAKE_MISSING.
    "dpkg-query": 'for p; do :; done\n'
                  'case " $FAKE_MISSING " in *" $p "*) echo "unknown ok not-installed"; exit 1 ;; esac\n'
                  'echo "install ok installed"\n',
    "dpkg": 'case $1 in --print-foreign-architectures) [ -z "$FAKE_ARCHS" ] || echo "$FAKE_ARCHS" ;;\n'
            '  *) echo "dpkg $*" >>"$FAKE_LOG" ;; esac\n',
    # Each call logged; update and install print and end as the case says,
    # failing unless it says otherwise (a fault never gets past them).
    "apt-get": 'echo "apt-get $*" >>"$FAKE_LOG"\n'
               'case $1 in update) printf "%b" "$FAKE_UPDATE_OUT"; exit "${FAKE_UPDATE_RC:-100}" ;;\n'
               '  install) printf "%b" "$FAKE_INSTALL_OUT"; exit "${FAKE_INSTALL_RC:-100}" ;; esac\n',
    "id": fakes.ID,
    # A system gdb of another line: pinned-gdb has to build one.
    "gdb": 'echo "GNU gdb (Debian 13.1-3) 13.1"\n',
}
fakes.tools(BIN, FAKES)
REPO = fakes.scripts_checkout(SCRIPTS, os.path.join(WORK, "repo"))

INSTALL = "apt-get update && apt-get install -y --no-install-recommends "
ARCH = "dpkg --add-architecture i386 && "
FETCH_FAILED = ("W: Failed to fetch http://mirror.example/debian/dists/bookworm/InRelease"
                "  Could not resolve 'mirror.example'\\n")

CASES = [
    # what, command, uid, missing, foreign architectures, apt's fakes
    # {UPDATE_RC, ...}, status, pieces of the last line, apt calls
    ("ordinary user lacking packages: setup stops at once", "setup", 1000,
     "gdb libx11-dev:i386", "", {}, 1,
     ["missing packages gdb libx11-dev:i386, which only root can install: as root, run "
      + ARCH + INSTALL + "gdb libx11-dev:i386"], []),
    ("ordinary user, the i386 architecture there", "setup", 1000, "cmake", "i386", {}, 1,
     ["as root, run " + INSTALL + "cmake"], []),
    ("ordinary user, gdb to build, lacking a build dependency: stops before the fetch",
     "pinned-gdb", 1000, "bison", "", {}, 1,
     ["pinned-gdb: missing packages bison, which only root can install: as root, run "
      + INSTALL + "bison"], []),
    ("root, nothing missing", "install_missing gdb cmake", 0, "", "", {}, 0, [], []),
    ("root installs, the architecture added first", "install_missing gdb libx11-dev:i386", 0,
     "libx11-dev:i386", "", {"UPDATE_RC": "0", "INSTALL_RC": "0"}, 0, [],
     ["dpkg --add-architecture i386", "apt-get update -q",
      "apt-get install -y -q --no-install-recommends libx11-dev:i386"]),
    ("root: apt-get update fails", "install_missing gdb", 0, "gdb", "",
     {"UPDATE_RC": "100", "UPDATE_OUT": "Err:1 http://mirror.example/debian bookworm InRelease\\n"
      "  Could not resolve 'mirror.example'\\nE: Could not get lock /var/lib/apt/lists/lock\\n"}, 1,
     ["apt-get update failed: Could not get lock /var/lib/apt/lists/lock"], ["apt-get update -q"]),
    ("root: the update could not fetch, the install fails", "install_missing gdb", 0, "gdb", "",
     {"UPDATE_RC": "0", "UPDATE_OUT": FETCH_FAILED, "INSTALL_RC": "100",
      "INSTALL_OUT": "E: Unable to locate package gdb\\n"}, 1,
     ["apt-get install gdb failed: Unable to locate package gdb (apt-get update could not fetch "
      "http://mirror.example/debian/dists/bookworm/InRelease: Could not resolve 'mirror.example')"],
     ["apt-get update -q", "apt-get install -y -q --no-install-recommends gdb"]),
]

checks = Checks()
for what, command, uid, missing, archs, apt, status, pieces, calls in CASES:
    if os.path.exists(LOG):
        os.remove(LOG)
    cache = os.path.join(WORK, "cache")
    shutil.rmtree(cache, ignore_errors=True)
    env = dict(os.environ, PATH=BIN + ":" + os.environ["PATH"], FAKE_LOG=LOG, FAKE_UID=str(uid),
               FAKE_MISSING=missing, FAKE_ARCHS=archs, XDG_CACHE_HOME=cache,
               MUTATEE_DEBIAN_ARCHIVE="file:" + os.path.join(WORK, "no-archive"))
    env.update(("FAKE_" + k, v) for k, v in apt.items())
    if command in ("setup", "pinned-gdb"):
        argv = ["bash", os.path.join(REPO, "scripts", command)]
    else:
        argv = ["bash", "-c", 'say() { echo "say: $*" >&2; }; . "$0"; ' + command,
                os.path.join(REPO, "scripts", "debian-archive")]
    p = subprocess.run(argv, env=env, capture_output=True, text=True, timeout=60)
    lines = p.stderr.splitlines()
    checks.equal(p.returncode, status, "%s: status" % what)
    for piece in pieces:
        checks.check(lines and piece in lines[-1], "%s: the last line says %r" % (what, piece), p.stderr)
    got = open(LOG).read().splitlines() if os.path.exists(LOG) else []
    checks.equal(got, calls, "%s: dpkg's and apt's calls" % what)
    if command == "setup" and status:
        checks.equal(len(lines), 1, "%s: one line" % what)
        checks.check(not os.path.exists(os.path.join(REPO, "build")), "%s: nothing built" % what)
    if command == "pinned-gdb":
        checks.check("fetching" not in p.stderr and not os.path.exists(os.path.join(cache, "mutatee-suite")),
                     "%s: nothing fetched" % what, p.stderr)

checks.done()
