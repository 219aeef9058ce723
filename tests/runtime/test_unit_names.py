"""The debug information names each test's source after its unit,
"<test>_mutatee.<ext>", in every program of a build: for each row of a group
program and for each solo program, the copy of the wrapper unit that holds
the test (gen/<deliverable>/<test>/) includes the test's source under that
name from its folder in src/.  Read from the line tables' directory and file
tables (readelf); the test-only programs, whose units live in tests/, are
left out.

Argument: the build's rt_solo (only its folder and build suffix are used)."""

import os
import re
import subprocess
import sys

from mutatee import Checks
from rtcases import build_of

SRC = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__)))), "src")
# Rows whose code all comes from a shared header: their own source adds no
# line and is not in the tables.
HEADER_ONLY = {"test1_31", "test1_32"}
ENTRY = re.compile(r"^\s*(\d+)\s+(?:(\d+)\s+)?(?:\([^)]*\):\s*)?(\S.*?)\s*$")


def line_tables(program):
    """[(directories, [(directory, file name)])] of each compilation unit."""
    out = subprocess.run(["readelf", "--debug-dump=rawline", program], stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, text=True, check=True).stdout
    units, table = [], None
    for line in out.splitlines():
        if "The Directory Table" in line:
            dirs, files = [], []
            units.append((dirs, files))
            table = dirs
        elif "The File Name Table" in line:
            table = files
        elif not line.strip() or "Line Number Statements" in line:
            table = None
        elif table is not None:
            m = ENTRY.match(line)
            if not m:
                continue
            if table is dirs:
                dirs.append(m.group(3))
            elif m.group(2) is not None:
                files.append((dirs[int(m.group(2))], m.group(3)))
    return units


def test_units(program):
    """(test, [(folder, file name) of the sources it includes from src/])
    of each copy of the wrapper unit in the program."""
    found = []
    for dirs, files in line_tables(program):
        wrapper = [d for d in dirs if os.path.basename(os.path.dirname(os.path.dirname(d)))
                   == "gen"]
        if not wrapper:
            continue
        test = os.path.basename(wrapper[0])
        found.append((test, [(d, f) for d, f in files
                             if os.path.dirname(d) == SRC and os.path.basename(d) != "src"]))
    return found


def main():
    build = "_" + build_of(sys.argv[1])
    folder = os.path.dirname(os.path.abspath(sys.argv[1]))
    c = Checks()
    checked = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(build) or name.startswith("rt_"):
            continue
        path = os.path.join(folder, name)
        if not os.path.isfile(path) or not os.access(path, os.X_OK):
            continue
        for test, sources in test_units(path):
            if not sources:
                continue            # a test-only unit (tests/)
            names = [f for _, f in sources]
            wanted = [f for f in names if re.fullmatch(re.escape(test) + r"_mutatee\.\w+", f)]
            if test not in HEADER_ONLY:
                c.check(len(wanted) == 1, "%s: the source of %s is %s_mutatee.<ext>"
                        % (name, test, test), names)
            c.check(not [f for f in names if re.fullmatch(re.escape(test) + r"\.\w+", f)],
                    "%s: no source of %s named after the test alone" % (name, test), names)
            checked.setdefault(name[:-len(build)], []).append(test)
    # The group programs' rows, and the solo programs, were all seen.
    groups = {"vantrel_group_test": 42, "lexigon_group_test": 10,
              "vantrel_cxx_group_test": 9, "vantrel_group_test_san": 2}
    for group, rows in groups.items():
        if os.path.exists(os.path.join(folder, group + build)):
            c.equal(len(checked.get(group, [])), rows, "%s: every row's unit checked" % group)
    solo = [p for p in checked if p not in groups]
    c.check(solo and all(checked[p] == [p] for p in solo),
            "each solo program holds one test, named after the program",
            {p: checked[p] for p in solo if checked[p] != [p]})
    c.done()


main()
