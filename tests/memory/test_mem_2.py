"""test_mem_2: the store counter (27 instructions write memory, the
read-modify-write ones among them); one store left uncounted, or counted
twice, is caught."""
import memory_log_lines as texts
import memory_scenarios as scenarios

T = "test_mem_2"
scenarios.run_cases(T, [
    ("every store counted", {}, texts.BANNERS + [texts.passed(T), "All tests passed."]),
    ("one store missed", {"skip": 3}, texts.BANNERS + [
        texts.failed(T), "    store counter seems wrong (exp 27, act 26)"]),
    ("one store counted twice", {"twice": 3}, texts.BANNERS + [
        texts.failed(T), "    store counter seems wrong (exp 27, act 28)"]),
] + scenarios.processors(T))
