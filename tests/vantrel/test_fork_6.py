"""test_fork_6: both processes of the fork call test_fork_6_func1 once, each
with its own file-static dummyVal; the verdict is the mutator's, which reads
dummyVal in both processes; a failed fork is logged and fails."""
import lifecycle

ROWS = [
    ("test_fork_6_mutatee", "int (void)", "T", None, None),
    ("test_fork_6_func1", "void (void)", "T", "v", None),
    ("test_fork_6_global1", "int", "D", None, 159),
    ("dummyVal", "int", "b", None, 0),
]

lifecycle.fork_scenario("test_fork_6", ROWS)
