"""test_thread_2: ten threads wait on the mutex the main thread holds for
about a second; the main thread then spins until the stand-in clears
mutateeIdle, and ends with its line on standard error and no pass (the
verdict is the mutator's)."""
import spins

spins.scenario("test_thread_2", "mutateeIdle", "func3_1", 1, 0, "test3_threads",
               {"creating": 1, "locking": 11, "unlocking": 11, "destroying": 0},
               stderr="Done with func3_1\n", body="thread_main3")
