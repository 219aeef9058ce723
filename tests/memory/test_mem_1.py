"""test_mem_1: the load counter.  The routine reads memory in 65
instructions on a processor with MMX, SSE and SSE2 and without 3DNow!; one
load left uncounted is caught with both counts."""
import memory_access as ma

T = "test_mem_1"
ma.run_cases(T, [
    ("every load counted", {}, ma.BANNERS + [ma.passed(T), "All tests passed."]),
    ("one load missed", {"skip": 0}, ma.BANNERS + [
        ma.failed(T), "    load counter seems wrong (65 expected, 64 counted)"]),
] + ma.processors(T))
