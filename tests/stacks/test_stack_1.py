"""test_stack_1: the walk at the self-stop shows the plain chain; continued,
the test passes."""
import stacks

stacks.scenario("test_stack_1", stacks.chain(
    "stop_process_", "test_stack_1_func3", "test_stack_1_func2", "test_stack_1_func1",
    "test_stack_1_mutatee"), passes=True)
