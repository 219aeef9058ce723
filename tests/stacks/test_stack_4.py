"""test_stack_4: the first self-stop's walk; then a call of
test_stack_4_func4 inserted into the timer signal's handler or the function
it calls brings the second stop, whose walk runs through the handler and
the signal frame into the spinning main chain.  Without the insertion there
is no second stop."""
import stacks

BELOW_HANDLER = ("test_stack_4_sigalrm_handler", stacks.SIGNAL_FRAME, "test_stack_4_func3",
                 "test_stack_4_func2", "test_stack_4_func1", "test_stack_4_mutatee")

stacks.scenario(
    "test_stack_4",
    stacks.chain("stop_process_", "test_stack_4_func1", "test_stack_4_mutatee"),
    [("test_stack_4_func5", stacks.chain(
        "stop_process_", "test_stack_4_func4", "test_stack_4_func5", *BELOW_HANDLER)),
     ("test_stack_4_sigalrm_handler", stacks.chain(
         "stop_process_", "test_stack_4_func4", *BELOW_HANDLER)),
     (None, None)],
    callee="test_stack_4_func4", caught=(False, True),
    alarm_in="test_stack_4_func3")
