"""The memory-access tests' log lines that are fixed texts: the routine's
banners and each test's verdict lines.  Nothing here is read from the
program; the values that are (addresses, recorded values) come from
memory_program_values."""

BANNERS = ["Testing MMX instructions...", "Testing SSE instructions...",
           "Testing SSE2 instructions..."]

WHAT = {
    "test_mem_1": "load instrumentation",
    "test_mem_2": "store instrumentation",
    "test_mem_3": "prefetch instrumentation",
    "test_mem_4": "access instrumentation",
    "test_mem_5": "[unconditional] effective address snippet",
    "test_mem_6": "instrumentation w/ [unconditional] byte count snippet",
    "test_mem_7": "conditional effective address snippet",
    "test_mem_8": "conditional byte count snippet",
}


def passed(test):
    return "Passed %s (%s)" % (test, WHAT[test])


def failed(test):
    return "**Failed** %s (%s)" % (test, WHAT[test])
