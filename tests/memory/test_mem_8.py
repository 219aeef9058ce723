"""test_mem_8: the byte count of every access that takes place; the last
record (the ret's) is not compared."""
import memory_access as ma

T = "test_mem_8"
TAIL = [ma.failed(T), "    count sequences are different"]

ma.run_cases(T, [
    ("every access that takes place", {}, ma.BANNERS + [ma.passed(T), "All tests passed."]),
    ("one access skipped", {"skip": 81}, ma.BANNERS + [
        "BC Validation failed at access #83. Expecting: 28. Got: 4."] + TAIL),
    ("a prefetch counted 1", {"wrong": (55, 1)}, ma.BANNERS + [
        "BC Validation failed at access #56. Expecting: 0. Got: 1."] + TAIL),
    # 90 records, 4 more: the 94th finds the list full.
    ("more records than the list holds", {"more": 4}, ma.BANNERS + TAIL),
] + ma.processors(T))
