"""The memory-access tests' expected tables, entry by entry, against the
numbers written out below (never against the program's own tables).

First, in the file of each of the eight programs of a build, nothing run:
the initial expected counts, every entry of eaExpOffset and bcExp (the
offsets of the stack accesses and the three spare byte counts included),
every field of every reduction, and the sizes of the tables.

Then, under gdb, for every combination of processor features: the
expected counts and the four expected lists (addresses, byte counts and
their conditional twins) as init_test_data leaves them.  The features are
what the probes are made to report to init_test_data, and loadsnstores is
not run at all (it returns at once), so every row, those with 3DNow!
included, is checked on any processor.  The lists are compared over the
entries that the tests compare; a stack access is expected as 0."""
import struct

import standin
from memory_instrumentation import ROUTINE, fake_results
from mutatee import Checks
from program_file import Elf

MMX, SSE, SSE2, AMD3D = 0x800000, 0x2000000, 0x4000000, 0x80000000
EVERY = MMX | SSE | SSE2
NOT_MOVED = 87          # the conditional move that does not move
FULL = 94               # accesses of the full sequence


def indices(text):
    """{7, 9, 10, 11} from "7 9-11"."""
    out = set()
    for part in text.split():
        first, _, last = part.partition("-")
        out.update(range(int(first), int(last or first) + 1))
    return out


# The counts the program starts with (the bounds of the lists while the
# routine runs: every feature present).
INITIAL = [("loadExp", 67), ("storeExp", 27), ("prefeExp", 2), ("accessExp", 94),
           ("accessExpCC", 93)]

# eaExpOffset: byte offset of each access's address within its data object,
# indexed by the access's place in the full sequence.
EA_OFFSET = [
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,           # 0
    0, 4, 8, 4, 8, 4, 8, 4, 0, 0,           # 10
    4, 8, 12, 0, 4, 8, 12, 0, 8, 8,         # 20
    8, 0, 4, 8, 4, 0, 4, 4, 4, 0,           # 30
    4, 0, 4, 8, 0, 0, 4, 0, 0, 0,           # 40
    8, 0, 0, 0, 0, 0, 0, 0, 0, 0,           # 50
    0, 8, 0, 0, 12, 0, 0, 0, 44, 25,        # 60
    0, 0, 0, 0, 4, 8, 0, 0, 0, 2,           # 70
    4, 8, 0, 0, 0, 0, 0, 4, 8, 0,           # 80
    0,                                      # 90
]

# bcExp: byte count of each access; 94 used, then three spare ones that the
# reductions' shifts read.
BYTE_COUNT = [
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4,           # 0
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4,           # 10
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4,           # 20
    4, 4, 4, 4, 4, 4, 4, 4, 1, 1,           # 30
    4, 4, 4, 4, 4, 1, 4, 4, 4, 4,           # 40
    8, 8, 4, 16, 4, 0, 4, 16, 8, 4,         # 50
    8, 8, 0, 12, 4, 16, 16, 49, 4, 4,       # 60
    4, 8, 10, 2, 4, 8, 4, 8, 10, 2,         # 70
    4, 8, 2, 2, 28, 28, 4, 4, 4, 4,         # 80
    4, 4, 4, 4, 4, 4, 4,                    # 90
]

# The data object whose address plus the offset is each access's expected
# address; the other accesses touch the stack and are expected as 0.
OBJECTS = {
    "divarw": indices("4-14 16-17 19-26 28-34 36-47 49-51 55 62-65 73-75 79-83 86-88"),
    "dfvars": indices("53-54 60-61 66 70 76"),
    "dfvard": indices("57-58 71 77"),
    "dfvart": indices("72 78"),
    "dlarge": indices("67-69 84-85"),
}
STACK = indices("0-3 15 18 27 35 48 52 56 59 89-93")

# The reductions: loadRed, storeRed, prefeRed, axsRed, axsShift.
REDUCTIONS = [
    ("mmxRed", (2, 1, 0, 3, 49)),           # the MMX accesses 49-51
    ("sseRed", (2, 0, 1, 3, 53)),           # the SSE accesses 53-55
    ("sse2Red", (2, 0, 0, 2, 57)),          # the SSE2 accesses 57-58
    ("amdRed", (2, 0, 1, 3, 60)),           # the 3DNow! accesses 60-62
    ("ccRed", (0, 0, 0, 1, 87)),            # the move 87 (conditional lists)
    # The probe calls that the routine no longer makes when it skips the
    # block they end: the third (56) without SSE, the second (52) without
    # MMX; each one 4-byte store.
    ("sseProbeRed", (0, 1, 0, 1, 56)),
    ("mmxProbeRed", (0, 1, 0, 1, 52)),
]

# Symbol-table sizes of the tables.
SIZES = dict([(name, 4) for name, _ in INITIAL] + [(name, 20) for name, _ in REDUCTIONS] + [
    ("eaExpOffset", 4 * 91), ("bcExp", 4 * 97), ("eaExp", 4000), ("eaExpCC", 4000),
    ("bcExpCC", 4000)])

# What the probes report to init_test_data (ia32features's three bits,
# amd_features's 3DNow! bit) and what it must leave: loadExp, storeExp,
# prefeExp, accessExp, accessExpCC, and the accesses of the full sequence
# that the lists leave out (the conditional ones 87 as well).
COUNTS = ("loadExp", "storeExp", "prefeExp", "accessExp", "accessExpCC")
ROWS = [
    # With MMX and SSE only the accesses of the missing blocks go.
    ("MMX, SSE, SSE2, 3DNow!", EVERY, True, (67, 27, 2, 94, 92), ""),
    ("MMX, SSE, SSE2, no 3DNow!", EVERY, False, (65, 27, 1, 91, 89), "60-62"),
    ("MMX, SSE, 3DNow!, no SSE2", MMX | SSE, True, (65, 27, 2, 92, 90), "57-58"),
    ("MMX, SSE, neither SSE2 nor 3DNow!", MMX | SSE, False, (63, 27, 1, 89, 87),
     "57-58 60-62"),
    # Without SSE, or without MMX, the routine skips everything from the
    # missing feature's block up to the 3DNow! one, whatever the later bits
    # say, and with it the probe calls there (56, and 52 without MMX).
    ("MMX, 3DNow!, no SSE", MMX, True, (63, 26, 1, 88, 86), "53-58"),
    ("MMX, no SSE, no 3DNow!", MMX, False, (61, 26, 0, 85, 83), "53-58 60-62"),
    ("MMX and SSE2, no SSE, no 3DNow!", MMX | SSE2, False, (61, 26, 0, 85, 83),
     "53-58 60-62"),
    ("3DNow! alone", 0, True, (61, 24, 1, 84, 82), "49-58"),
    ("no feature at all", 0, False, (59, 24, 0, 81, 79), "49-58 60-62"),
    ("SSE and SSE2, no MMX, 3DNow!", SSE | SSE2, True, (61, 24, 1, 84, 82), "49-58"),
]


def expected_lists(objects, counts, gone):
    """The four lists of one row, each as [(full-sequence index, value)]
    over the entries that are compared."""
    ea = [0] * FULL
    for name, where in OBJECTS.items():
        for i in where:
            ea[i] = objects[name] + EA_OFFSET[i]
    kept = [i for i in range(FULL) if i not in gone]
    kept_cc = [i for i in kept if i != NOT_MOVED]
    n, ncc = counts[3], counts[4]
    return {"eaExp": [(i, ea[i]) for i in kept][:n],
            "bcExp": [(i, BYTE_COUNT[i]) for i in kept][:n],
            "eaExpCC": [(i, ea[i]) for i in kept_cc][:ncc],
            "bcExpCC": [(i, BYTE_COUNT[i]) for i in kept_cc][:ncc]}


def compare(c, what, name, got, want):
    """Entry by entry; each entry that differs is a failure of its own."""
    c.equal(len(got), len(want), "%s: %s: entries read" % (what, name))
    for k, (g, w) in enumerate(zip(got, want)):
        c.equal(g, w, "%s: %s[%d]" % (what, name, k))


class Program:
    """The tables as a program's file holds them."""

    def __init__(self, path):
        self.elf = Elf(path)
        self.syms = {}
        for value, size, name in self.elf.symbols:
            self.syms.setdefault(name, (value, size))

    def address(self, name):
        return self.syms[name][0]

    def words(self, name, n, fmt="I"):
        return list(struct.unpack("<%d%s" % (n, fmt), self.elf.read(self.address(name), 4 * n)))


def check_file(c, path, what):
    """The tables in the file; False when some of them are not there."""
    p = Program(path)
    missing = [name for name in list(SIZES) + list(OBJECTS) if name not in p.syms]
    if not c.check(not missing, "%s: table symbols" % what, "missing %r" % missing):
        return False
    for name, size in sorted(SIZES.items()):
        c.equal(p.syms[name][1], size, "%s: size of %s" % (what, name))
    for name, value in INITIAL:
        c.equal(p.words(name, 1)[0], value, "%s: initial %s" % (what, name))
    compare(c, what, "eaExpOffset", p.words("eaExpOffset", 91, "i"), EA_OFFSET)
    compare(c, what, "bcExp", p.words("bcExp", 97), BYTE_COUNT)
    for name, fields in REDUCTIONS:
        c.equal(tuple(p.words(name, 5)), fields,
                "%s: %s (loadRed, storeRed, prefeRed, axsRed, axsShift)" % (what, name))
    return True


def check_rows(m, c, path, test, what):
    """Every row of ROWS: one run of the program with the probes' results
    faked to init_test_data, its tables read where it returns."""
    p = Program(path)
    objects = {name: p.address(name) for name in OBJECTS}
    m.program = path
    for row, bits, amd3d, counts, gone in ROWS:
        where = "%s, %s" % (what, row)
        want = expected_lists(objects, counts, indices(gone))
        m.start("-run", test, log=True)
        m.skip(ROUTINE)
        fake_results(m, "init_test_data", "ia32features",
                     lambda eax, bits=bits: eax & ~EVERY | bits)
        fake_results(m, "init_test_data", "amd_features",
                     lambda eax, amd3d=amd3d: eax & ~AMD3D | (AMD3D if amd3d else 0))
        seen = {}

        def read(m):
            seen["counts"] = tuple(struct.unpack("<I", m.mem(p.address(name), 4))[0]
                                   for name in COUNTS)
            seen["lists"] = {name: list(struct.unpack(
                "<%dI" % len(entries), m.mem(p.address(name), 4 * len(entries))))
                for name, entries in want.items()}
        m.at_exit("init_test_data", read)
        m.finish()
        m.cmd("delete")
        if not c.check(seen, "%s: init_test_data returned" % where):
            continue
        c.equal(seen["counts"], counts, "%s: %s" % (where, ", ".join(COUNTS)))
        for name, entries in want.items():
            got = seen["lists"][name]
            shown = "0x%x" if name.startswith("ea") else "%d"
            for k, (i, value) in enumerate(entries):
                c.check(got[k] == value, "%s: %s[%d] (access %d)" % (where, name, k, i),
                        ("got %s, want %s" % (shown, shown)) % (got[k], value))


def session(m):
    c = Checks()
    # The data written out above must itself place every access once.
    placed = sorted(STACK) + sorted(i for where in OBJECTS.values() for i in where)
    c.equal(sorted(placed), list(range(FULL)), "every access has one object or the stack")
    first = m.program
    for n in range(1, 9):
        test = "test_mem_%d" % n
        path = first.replace("test_mem_1_", test + "_")
        what = path.rsplit("/", 1)[-1]
        if check_file(c, path, what):
            check_rows(m, c, path, test, what)
    c.done()


standin.scenario(session, timeout=110)
