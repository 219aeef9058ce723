"""test_mem_3: the prefetch counter: prefetcht0 only, the 3DNow! prefetch
is skipped with its block."""
import memory_access as ma

T = "test_mem_3"
ma.run_cases(T, [
    ("the prefetch counted", {}, ma.BANNERS + [ma.passed(T), "All tests passed."]),
    ("the prefetch missed", {"skip": 0}, ma.BANNERS + [
        ma.failed(T), "    prefetch counter seems wrong."]),
] + ma.processors(T))
