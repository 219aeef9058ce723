"""test_mem_4: the access counter: 91 accesses, the string instructions
with two memory operands counting twice."""
import memory_log_lines as texts
import memory_scenarios as scenarios

T = "test_mem_4"
scenarios.run_cases(T, [
    ("every access counted", {}, texts.BANNERS + [texts.passed(T), "All tests passed."]),
    ("one access missed", {"skip": 39}, texts.BANNERS + [
        texts.failed(T), "    access counter seems wrong."]),
    ("one access counted twice", {"twice": 39}, texts.BANNERS + [
        texts.failed(T), "    access counter seems wrong."]),
] + scenarios.processors(T))
