"""test_mem_3: the prefetch counter: prefetcht0 only, the 3DNow! prefetch
is skipped with its block."""
import memory_log_lines as texts
import memory_scenarios as scenarios

T = "test_mem_3"
scenarios.run_cases(T, [
    ("the prefetch counted", {}, texts.BANNERS + [texts.passed(T), "All tests passed."]),
    ("the prefetch missed", {"skip": 0}, texts.BANNERS + [
        texts.failed(T), "    prefetch counter seems wrong."]),
    ("the prefetch counted twice", {"twice": 0}, texts.BANNERS + [
        texts.failed(T), "    prefetch counter seems wrong."]),
] + scenarios.processors(T))
