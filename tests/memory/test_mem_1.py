"""test_mem_1: the load counter.  The routine reads memory in 65
instructions on a processor with MMX, SSE and SSE2 and without 3DNow!; one
load left uncounted, or counted twice, is caught with both counts."""
import memory_log_lines as texts
import memory_scenarios as scenarios

T = "test_mem_1"
scenarios.run_cases(T, [
    ("every load counted", {}, texts.BANNERS + [texts.passed(T), "All tests passed."]),
    ("one load missed", {"skip": 0}, texts.BANNERS + [
        texts.failed(T), "    load counter seems wrong (65 expected, 64 counted)"]),
    ("one load counted twice", {"twice": 0}, texts.BANNERS + [
        texts.failed(T), "    load counter seems wrong (65 expected, 66 counted)"]),
] + scenarios.processors(T))
