"""test_mem_4: the access counter: 91 accesses, the string instructions
with two memory operands counting twice."""
import memory_access as ma

T = "test_mem_4"
ma.run_cases(T, [
    ("every access counted", {}, ma.BANNERS + [ma.passed(T), "All tests passed."]),
    ("one access missed", {"skip": 39}, ma.BANNERS + [
        ma.failed(T), "    access counter seems wrong."]),
] + ma.processors(T))
