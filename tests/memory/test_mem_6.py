"""test_mem_6: the byte count of every access, the prefetch's 0 included.
A skipped access shifts the later counts; a prefetch counted 1 fails."""
import memory_log_lines as texts
import memory_scenarios as scenarios

T = "test_mem_6"
TAIL = [texts.failed(T), "    count sequences are different"]

scenarios.run_cases(T, [
    ("every count recorded", {}, texts.BANNERS + [texts.passed(T), "All tests passed."]),
    # fnstenv (record 82) left out: fldenv's 28 takes its place, the
    # conditional move's 4 fldenv's, and the last record is missing.
    ("one access skipped", {"skip": 81}, texts.BANNERS + [
        "BC Validation failed at access #83. Expecting: 28. Got: 4.",
        "BC Validation failed at access #91. Expecting: 4. Got: 0."] + TAIL),
    ("a prefetch counted 1", {"wrong": (55, 1)}, texts.BANNERS + [
        "BC Validation failed at access #56. Expecting: 0. Got: 1."] + TAIL),
    # The comparison starts at the first record.
    ("the first count one too many", {"wrong": (0, 1)}, texts.BANNERS + [
        "BC Validation failed at access #1. Expecting: 4. Got: 5."] + TAIL),
    # 3 more fill the list's 94 places exactly: still a pass.
    ("as many records as the list holds", {"more": 3},
     texts.BANNERS + [texts.passed(T), "All tests passed."]),
    # 91 records, 4 more: the 95th finds the list full.
    ("more records than the list holds", {"more": 4}, texts.BANNERS + TAIL),
    # The full list alone fails the test: the wrong entry kept in it is
    # not compared, so no validation line.
    ("a full list and a wrong entry", {"more": 4, "wrong": (55, 1)}, texts.BANNERS + TAIL),
] + scenarios.processors(T))
