"""The expected tables for every combination of processor features, by
faking what the probes report to init_test_data only (the routine runs on
the real processor: faking 3DNow! to it would make it fault).  The counts
are the rows of the feature table; the lists are those of the processor
with every feature, with the accesses of the blocks that the routine skips
left out: after a missing MMX or SSE also the probe calls it no longer
makes."""
import struct

import standin
from memory_instrumentation import fake_results
from memory_scenarios import MMX, SSE, SSE2
from mutatee import Checks

AMD3D = 0x80000000
EVERY = MMX | SSE | SSE2
NOT_MOVED = 87


def span(a, b):
    return set(range(a, b + 1))


# (what, ia32features bits reported, 3DNow!, counts: loads, stores,
#  prefetches, accesses, conditional accesses, full-sequence indices gone)
ROWS = [
    ("MMX, SSE, SSE2, 3DNow!", EVERY, True, (67, 27, 2, 94, 92), set()),
    ("MMX, SSE, SSE2, no 3DNow!", EVERY, False, (65, 27, 1, 91, 89), span(60, 62)),
    ("MMX, SSE, 3DNow!, no SSE2", MMX | SSE, True, (65, 27, 2, 92, 90), span(57, 58)),
    ("MMX, SSE, neither SSE2 nor 3DNow!", MMX | SSE, False, (63, 27, 1, 89, 87),
     span(57, 58) | span(60, 62)),
    ("MMX, no SSE, no 3DNow!", MMX | SSE2, False, (61, 26, 0, 85, 83),
     span(53, 58) | span(60, 62)),
    ("MMX and 3DNow!, no SSE", MMX, True, (63, 26, 1, 88, 86), span(53, 58)),
    ("no MMX, no 3DNow!", SSE | SSE2, False, (59, 24, 0, 81, 79),
     span(49, 58) | span(60, 62)),
    ("3DNow! only", 0, True, (61, 24, 1, 84, 82), span(49, 58)),
]
COUNTS = ("loadExp", "storeExp", "prefeExp", "accessExp", "accessExpCC")


def tables(m):
    """The counts and the four expected lists as init_test_data left them."""
    counts = tuple(m.read(name) for name in COUNTS)

    def words(name, fmt):
        return list(struct.unpack("<%d%s" % (94, fmt), m.mem(m.addr(name), 4 * 94)))
    return counts, {name: words(name, "I") for name in ("eaExp", "bcExp", "eaExpCC", "bcExpCC")}


def session(m):
    c = Checks()
    full = None
    for what, bits, amd3d, counts, gone in ROWS:
        m.start("-run", "test_mem_1", log=True)
        fake_results(m, "init_test_data", "ia32features",
                     lambda eax, bits=bits: eax & ~EVERY | bits)
        fake_results(m, "init_test_data", "amd_features",
                     lambda eax, amd3d=amd3d: eax & ~AMD3D | (AMD3D if amd3d else 0))
        seen = {}
        m.at_exit("init_test_data", lambda m: seen.update(t=tables(m)))
        m.finish()
        m.cmd("delete")
        got_counts, lists = seen["t"]
        c.equal(got_counts, counts, "%s: %s" % (what, ", ".join(COUNTS)))
        if full is None:
            full = lists        # every feature: nothing removed but the move 87
            continue
        n, ncc = counts[3], counts[4]
        for name in ("eaExp", "bcExp"):
            want = [v for i, v in enumerate(full[name]) if i not in gone][:n]
            c.equal(lists[name][:n], want, "%s: %s" % (what, name))
        keep = [i for i in range(94) if i != NOT_MOVED]
        for name in ("eaExpCC", "bcExpCC"):
            want = [v for i, v in zip(keep, full[name]) if i not in gone][:ncc]
            c.equal(lists[name][:ncc], want, "%s: %s" % (what, name))
    c.done()


standin.scenario(session)
