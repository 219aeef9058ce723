"""test_fork_5: both processes of the fork call test_fork_5_func1 once, each
with its own dummyVal, and each passes when the mutator has set its own
test_fork_5_passed; a failed fork is logged and fails."""
import lifecycle

ROWS = [
    ("test_fork_5_mutatee", "int (void)", "T", None, None),
    ("test_fork_5_func1", "void (void)", "T", "v", None),
    ("test_fork_5_global1", "int", "D", None, 123),
    ("dummyVal", "int", "B", None, 0),
    ("test_fork_5_passed", "int", "B", None, 0),
]

lifecycle.fork_scenario("test_fork_5", ROWS, passes=True)
