"""test_thread_2: mutateeIdle set before anything else (stopped at the
store: the mutex still free, no thread yet); ten threads wait on the mutex
the main thread holds for about a second; the main thread then spins until
the stand-in clears mutateeIdle, and ends with its line on standard error
and no pass (the verdict is the mutator's)."""
import spins


def before_lock(m, c):
    """mutateeIdle is written before the main thread takes test3lock and
    before any thread is made."""
    c.equal((m.read("test3lock.__data.__owner"), len(m.threads())), (0, 1),
            "at the write of mutateeIdle: test3lock free, the main thread alone")


spins.scenario("test_thread_2", "mutateeIdle", "func3_1", 1, 0, "test3_threads",
               {"creating": 1, "locking": 11, "unlocking": 11, "destroying": 0},
               stderr="Done with func3_1\n", body="thread_main3", at_write=before_lock)
