"""test_mem_5: the effective address of every access, compared where it
does not depend on the stack.  A wrong address and a skipped access are
reported by their 1-based index; a wrong stack address is not checked."""
import memory_access as ma

T = "test_mem_5"
TAIL = [ma.failed(T), "    address sequences are different"]


def skipped(m, values):
    # The load of divarw+8 before the pops (record 86) is left out: the
    # pop's stack address comes in its place, the rest is unchecked.
    return ma.BANNERS + ["EA Validation failed at access #86. Expecting: %s. Got: 0x%x."
                         % (ma.hexaddr(m, "divarw", 8), values[86])] + TAIL


ma.run_cases(T, [
    ("every address recorded", {}, ma.BANNERS + [ma.passed(T), "All tests passed."]),
    ("no instruction names", {"name": False},
     ma.BANNERS + [ma.passed(T), "All tests passed."]),
    ("a wrong stack address", {"wrong": (0, 4)},
     ma.BANNERS + [ma.passed(T), "All tests passed."]),
    ("a wrong address", {"wrong": (4, 4)}, lambda m, values: ma.BANNERS + [
        "EA Validation failed at access #5. Expecting: %s. Got: %s."
        % (ma.hexaddr(m, "divarw"), ma.hexaddr(m, "divarw", 4))] + TAIL),
    ("one access skipped", {"skip": 85}, skipped),
    # 91 resp. 90 records, 4 more: the 95th resp. 94th finds the list full.
    ("more records than the list holds", {"more": 4}, ma.BANNERS + TAIL),
] + ma.processors(T))
