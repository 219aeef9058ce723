"""test_thread_3: ten threads pass through a mutex released at once; the main
thread then sets mutateeIdle and spins until the stand-in clears it, and
ends without a pass (the verdict is the mutator's)."""
import spins

spins.scenario("test_thread_3", "mutateeIdle", "func4_1", 1, 0, "test4_threads",
               {"creating": 1, "locking": 11, "unlocking": 11, "destroying": 0},
               body="thread_main4")
