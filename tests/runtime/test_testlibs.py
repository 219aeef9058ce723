"""The outside test libraries libtestA.so (also as libtestA_m32.so) and
libtestB.so: 32-bit shared objects exporting with C linkage what the
mutatees bind, and loadable by name from a mutatee (rt_dlopen)."""

import os
import re
import subprocess
import sys

from mutatee import Checks
from rtcases import ALL, Case, run_case

prog = os.path.abspath(sys.argv[1])
libdir = os.path.dirname(prog)

# library: {symbol: type} that the mutatees rely on.
EXPORTS = {
    "libtestA.so": {"call22_5a": "FUNC", "call22_6": "FUNC",
                    "relocation_test_function1": "FUNC", "relocation_test_function2": "FUNC",
                    "relocation_test_variable1": "OBJECT", "relocation_test_variable2": "OBJECT"},
    "libtestB.so": {},
}
EXPORTS["libtestA_m32.so"] = EXPORTS["libtestA.so"]


def readelf(*args):
    return subprocess.run(("readelf", "-W") + args, check=True, stdout=subprocess.PIPE,
                          text=True).stdout


checks = Checks()
for lib, want in EXPORTS.items():
    path = os.path.join(libdir, lib)
    if not checks.check(os.path.exists(path), lib + " is in the output folder"):
        continue
    header = readelf("-h", path)
    checks.check("ELF32" in header and "Intel 80386" in header, lib + ": 32-bit x86", header)
    checks.check(re.search(r"Type:\s+DYN", header) is not None, lib + ": shared object", header)
    dynsym = {}
    for line in readelf("--dyn-syms", path).splitlines():
        f = line.split()
        if len(f) >= 8 and f[0][:-1].isdigit() and f[6] != "UND" and f[4] == "GLOBAL":
            dynsym[f[7]] = f[3]
    for sym, kind in want.items():
        checks.equal(dynsym.get(sym), kind, "%s exports %s with C linkage" % (lib, sym))


def link_b(cwd):
    os.symlink(os.path.join(libdir, "libtestB.so"), os.path.join(cwd, "libtestB.so"))


def values(checks, r):
    for name in ("call22_5a(1)", "call22_6(1)", "relocation_test_function1(1)",
                 "relocation_test_function2(1)", "relocation_test_variable1",
                 "relocation_test_variable2"):
        checks.check(re.search(r"^%s = -?\d+$" % re.escape(name), r.stdout, re.M) is not None,
                     "rt_dlopen: %s reached" % name, r.stdout)


run_case(checks, prog, Case("loaded by name, symbols found and called", ["-run", "rt_dlopen"],
                            setup=link_b, stderr="", stdout_has=[ALL], more=values))
checks.done()
