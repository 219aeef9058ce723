"""test_stack_2: the self-stop comes from the chain that the timer signal's
handler starts; the walk passes through the signal frame into the spinning
main chain.  Continued, the test returns without a pass: the verdict is the
mutator's.  The timer is armed by alarm(1) once the handler is in; at the
stop it has expired and holds no period."""
import stacks

stacks.scenario("test_stack_2", stacks.chain(
    "stop_process_", "test_stack_2_func4", "sigalrm_handler", stacks.SIGNAL_FRAME,
    "test_stack_2_func3", "test_stack_2_func2", "test_stack_2_func1", "test_stack_2_mutatee"),
    caught=(True, None), alarm_in="test_stack_2_func3")
