"""Before and after setup: scripts/test in a checkout without a build says
in one line to run scripts/setup first; a build configured again (as when
a CMakeLists.txt changed) compiles and links nothing: no file that
configuring writes is rewritten with the text it had, which would make the
build run again.

    python3 build_tree.py <source folder> <gdb> [<cmake>]
"""

import os
import subprocess
import sys

import fakes
from mutatee import Checks

SOURCE, GDB = os.path.abspath(sys.argv[1]), sys.argv[2]
CMAKE = sys.argv[3] if len(sys.argv) > 3 else "cmake"
WORK = os.getcwd()
checks = Checks()

fresh = fakes.scripts_checkout(os.path.join(SOURCE, "scripts"), os.path.join(WORK, "fresh"))
p = subprocess.run(["bash", os.path.join(fresh, "scripts/test")], capture_output=True, text=True,
                   timeout=60)
checks.check(p.returncode != 0, "test without a build: fails", p.returncode)
checks.equal(p.stderr.splitlines(),
             ["test: no build in %s/build yet: run bash scripts/setup first" % fresh],
             "test without a build: one line naming setup")

build = os.path.join(WORK, "build")


def step(*argv):
    p = subprocess.run(argv, capture_output=True, text=True, timeout=600)
    checks.check(p.returncode == 0, " ".join(argv[:3]), p.stdout[-2000:] + p.stderr[-2000:])
    return p.stdout


configure = [CMAKE, "-S", SOURCE, "-B", build, "-G", "Ninja", "-DMUTATEE_GDB=" + GDB]
step(*configure)
step(CMAKE, "--build", build, "-j", "4")
step(*configure)
out = step(CMAKE, "--build", build, "-j", "4")
# Newer CMake regenerates the Fortran units' dependency files after every
# configure; nothing may be compiled or linked again.
again = [l for l in out.splitlines() if l.startswith("[") and ("Building " in l or "Linking " in l)]
checks.equal(again, [], "configured again: nothing compiled or linked")
checks.done()
