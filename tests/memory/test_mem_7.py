import memory_access as ma
T = "test_mem_7"
ma.run_cases(T, [
    ("every access recorded", {}, ma.BANNERS + [ma.passed(T), "All tests passed."]),
])
