"""test_mem_8: the byte count of every access that takes place; the last
record (the ret's) is not compared."""
import memory_log_lines as texts
import memory_scenarios as scenarios

T = "test_mem_8"
TAIL = [texts.failed(T), "    count sequences are different"]

scenarios.run_cases(T, [
    ("every access that takes place", {}, texts.BANNERS + [texts.passed(T), "All tests passed."]),
    ("one access skipped", {"skip": 81}, texts.BANNERS + [
        "BC Validation failed at access #83. Expecting: 28. Got: 4."] + TAIL),
    ("a prefetch counted 1", {"wrong": (55, 1)}, texts.BANNERS + [
        "BC Validation failed at access #56. Expecting: 0. Got: 1."] + TAIL),
    # The comparison covers the first record and the last but the ret's.
    ("the first count one too many", {"wrong": (0, 1)}, texts.BANNERS + [
        "BC Validation failed at access #1. Expecting: 4. Got: 5."] + TAIL),
    ("the last compared count one too many", {"wrong": (88, 1)}, texts.BANNERS + [
        "BC Validation failed at access #89. Expecting: 4. Got: 5."] + TAIL),
    ("the ret's count one too many", {"wrong": (89, 1)},
     texts.BANNERS + [texts.passed(T), "All tests passed."]),
    # 3 more fill the list's 93 places exactly: still a pass.
    ("as many records as the list holds", {"more": 3},
     texts.BANNERS + [texts.passed(T), "All tests passed."]),
    # 90 records, 4 more: the 94th finds the list full.
    ("more records than the list holds", {"more": 4}, texts.BANNERS + TAIL),
    # The full list alone fails the test: the wrong entry kept in it is
    # not compared, so no validation line.
    ("a full list and a wrong entry", {"more": 4, "wrong": (55, 1)}, texts.BANNERS + TAIL),
] + scenarios.processors(T))
