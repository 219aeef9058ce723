"""test_mem_5: the effective address of every access, compared where it
does not depend on the stack.  A wrong address and a skipped access are
reported by their 1-based index, every one of them; a wrong stack address
is not checked."""
import memory_log_lines as texts
import memory_program_values as program
import memory_scenarios as scenarios

T = "test_mem_5"
TAIL = [texts.failed(T), "    address sequences are different"]


def skipped(m, values):
    # The load of divarw+8 before the pops (record 86) is left out: the
    # pop's stack address comes in its place, the rest is unchecked.
    return texts.BANNERS + ["EA Validation failed at access #86. Expecting: %s. Got: 0x%x."
                            % (program.hexaddr(m, "divarw", 8), values[86])] + TAIL


scenarios.run_cases(T, [
    ("every address recorded", {}, texts.BANNERS + [texts.passed(T), "All tests passed."]),
    ("no instruction names", {"name": False},
     texts.BANNERS + [texts.passed(T), "All tests passed."]),
    ("a wrong stack address", {"wrong": (0, 4)},
     texts.BANNERS + [texts.passed(T), "All tests passed."]),
    ("a wrong address", {"wrong": (4, 4)}, lambda m, values: texts.BANNERS + [
        "EA Validation failed at access #5. Expecting: %s. Got: %s."
        % (program.hexaddr(m, "divarw"), program.hexaddr(m, "divarw", 4))] + TAIL),
    ("one access skipped", {"skip": 85}, skipped),
    # A failing entry does not end the comparison: each one has its line.
    ("two wrong addresses", {"wrong": [(4, 4), (85, 4)]}, lambda m, values: texts.BANNERS + [
        "EA Validation failed at access #%d. Expecting: %s. Got: %s."
        % (k + 1, program.hexaddr(m, "divarw", off), program.hexaddr(m, "divarw", off + 4))
        for k, off in ((4, 0), (85, 8))] + TAIL),
    # 3 more fill the list's 94 places exactly: still a pass.
    ("as many records as the list holds", {"more": 3},
     texts.BANNERS + [texts.passed(T), "All tests passed."]),
    # 91 resp. 90 records, 4 more: the 95th resp. 94th finds the list full.
    ("more records than the list holds", {"more": 4}, texts.BANNERS + TAIL),
    # The full list alone fails the test: the wrong entry kept in it is
    # not compared, so no validation line.
    ("a full list and a wrong entry", {"more": 4, "wrong": (4, 4)}, texts.BANNERS + TAIL),
] + scenarios.processors(T))
