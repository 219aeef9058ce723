"""Every memory-access test run without a mutator: the routine runs, its
banners go to the "-log" file (never to standard output), nothing is
recorded, and each test fails with its counts: the expectations of a
processor with MMX, SSE and SSE2 and without 3DNow!, and a validation line
for every entry that is checked (the accesses whose address depends on the
stack are not; a prefetch's expected count 0 matches the empty entry)."""
import os
import re
import sys

import mutatee
from mutatee import Checks

BANNERS = ["Testing MMX instructions...", "Testing SSE instructions...",
           "Testing SSE2 instructions..."]
# Indices in the full sequence: the stack accesses, the 3DNow! block that
# the routine skips, the conditional move that does not move, the prefetch.
STACK = {0, 1, 2, 3, 15, 18, 27, 35, 48, 52, 56, 59, 89, 90, 91, 92, 93}
AMD = {60, 61, 62}
NOT_MOVED = 87
PREFETCH = 55

UNCONDITIONAL = [i for i in range(94) if i not in AMD]            # 91 accesses
CONDITIONAL = [i for i in UNCONDITIONAL if i != NOT_MOVED][:-1]   # 89 compared


def failing(indices, skip):
    """1-based positions of the compared entries that are not in skip."""
    return [k + 1 for k, i in enumerate(indices) if i not in skip]


COUNTS = {
    1: ("load instrumentation", ["    load counter seems wrong (65 expected, 0 counted)"]),
    2: ("store instrumentation", ["    store counter seems wrong (exp 27, act 0)"]),
    3: ("prefetch instrumentation", ["    prefetch counter seems wrong."]),
    4: ("access instrumentation", ["    access counter seems wrong."]),
}
LISTS = {
    5: ("[unconditional] effective address snippet", "EA", failing(UNCONDITIONAL, STACK),
        "    address sequences are different"),
    6: ("instrumentation w/ [unconditional] byte count snippet", "BC",
        failing(UNCONDITIONAL, {PREFETCH}), "    count sequences are different"),
    7: ("conditional effective address snippet", "EA", failing(CONDITIONAL, STACK),
        "    address sequences are different"),
    8: ("conditional byte count snippet", "BC", failing(CONDITIONAL, {PREFETCH}),
        "    count sequences are different"),
}
LINE = {"EA": re.compile(r"EA Validation failed at access #(\d+)\. Expecting: (0x[0-9a-f]+)\. "
                         r"Got: \(nil\)\.$"),
        "BC": re.compile(r"BC Validation failed at access #(\d+)\. Expecting: ([1-9]\d*)\. "
                         r"Got: 0\.$")}


def main():
    with open("/proc/cpuinfo") as f:
        if re.search(r"^flags\s*:.* 3dnow( |$)", f.read(), re.M):
            mutatee.skip("3DNow! on this processor: the routine takes its 3DNow! path")
    c = Checks()
    for n in range(1, 9):
        test = "test_mem_%d" % n
        program = sys.argv[1].replace("test_mem_1_", test + "_")
        r = mutatee.run(program, ["-run", test], log=True, resumelog=True)
        log = (r.log or "").split("\n")[:-1]
        c.equal(r.status, 255, "%s: exit status" % test)
        c.equal(r.resume, [test, "0"], "%s: resume log" % test)
        c.equal(r.stdout, "", "%s: nothing on standard output" % test)
        c.equal(log[:3], BANNERS, "%s: banners in the log" % test)
        if n in COUNTS:
            what, lines = COUNTS[n]
            c.equal(log[3:], ["**Failed** %s (%s)" % (test, what)] + lines, "%s: log" % test)
            continue
        what, kind, positions, detail = LISTS[n]
        c.equal(log[-2:], ["**Failed** %s (%s)" % (test, what), detail], "%s: failure" % test)
        found = [LINE[kind].match(l) for l in log[3:-2]]
        c.check(all(found), "%s: validation lines" % test, log[3:-2])
        c.equal([int(f.group(1)) for f in found if f], positions,
                "%s: the entries that fail" % test)
    c.done()


if __name__ == "__main__":
    main()
