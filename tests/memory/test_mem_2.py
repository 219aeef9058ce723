"""test_mem_2: the store counter (27 instructions write memory, the
read-modify-write ones among them); one store left uncounted is caught."""
import memory_access as ma

T = "test_mem_2"
ma.run_cases(T, [
    ("every store counted", {}, ma.BANNERS + [ma.passed(T), "All tests passed."]),
    ("one store missed", {"skip": 3}, ma.BANNERS + [
        ma.failed(T), "    store counter seems wrong (exp 27, act 26)"]),
] + ma.processors(T))
