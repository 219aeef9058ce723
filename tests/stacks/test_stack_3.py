"""test_stack_3: the first self-stop's walk; then a call of
test_stack_3_func3 inserted at the entry of test_stack_3_func4 brings the
second stop, whose walk runs from the inserted call through the function it
was inserted into to the entry function.  Without the insertion there is
no second stop."""
import stacks

stacks.scenario(
    "test_stack_3",
    stacks.chain("stop_process_", "test_stack_3_func1", "test_stack_3_mutatee"),
    [("test_stack_3_func4", stacks.chain(
        "stop_process_", "test_stack_3_func3", "test_stack_3_func4", "test_stack_3_func2",
        "test_stack_3_func1", "test_stack_3_mutatee")),
     (None, None)],
    callee="test_stack_3_func3")
