"""test_mem_7: the effective address of every access that takes place: the
conditional move that does not move is left out, and recording it shifts
the load after it."""
import memory_log_lines as texts
import memory_program_values as program
import memory_scenarios as scenarios

T = "test_mem_7"
TAIL = [texts.failed(T), "    address sequences are different"]

scenarios.run_cases(T, [
    ("every access that takes place", {}, texts.BANNERS + [texts.passed(T), "All tests passed."]),
    ("the move that does not move recorded too", {"extra": True},
     lambda m, values: texts.BANNERS + [
         "EA Validation failed at access #85. Expecting: %s. Got: %s."
         % (program.hexaddr(m, "divarw", 8), program.hexaddr(m, "divarw", 4))] + TAIL),
    ("a wrong address", {"wrong": (4, 4)}, lambda m, values: texts.BANNERS + [
        "EA Validation failed at access #5. Expecting: %s. Got: %s."
        % (program.hexaddr(m, "divarw"), program.hexaddr(m, "divarw", 4))] + TAIL),
    ("one access skipped", {"skip": 84}, lambda m, values: texts.BANNERS + [
        "EA Validation failed at access #85. Expecting: %s. Got: 0x%x."
        % (program.hexaddr(m, "divarw", 8), values[85])] + TAIL),
    # 3 more fill the list's 93 places exactly: still a pass.
    ("as many records as the list holds", {"more": 3},
     texts.BANNERS + [texts.passed(T), "All tests passed."]),
    # 91 resp. 90 records, 4 more: the 95th resp. 94th finds the list full.
    ("more records than the list holds", {"more": 4}, texts.BANNERS + TAIL),
    # The full list alone fails the test: the wrong entry kept in it is
    # not compared, so no validation line.
    ("a full list and a wrong entry", {"more": 4, "wrong": (4, 4)}, texts.BANNERS + TAIL),
] + scenarios.processors(T))
