"""test_thread_3: ten threads pass through a mutex released at once; the main
thread then (the mutex given up: stopped at the store) sets mutateeIdle
and spins until the stand-in clears it, and
ends without a pass (the verdict is the mutator's)."""
import spins


def released(m, c):
    """mutateeIdle is written once the main thread has given up test4lock
    (a thread may hold it by then, never the main thread)."""
    c.check(m.read("test4lock.__data.__owner") != m.pid,
            "at the write of mutateeIdle: test4lock released by the main thread",
            m.read("test4lock.__data.__owner"))


spins.scenario("test_thread_3", "mutateeIdle", "func4_1", 1, 0, "test4_threads",
               {"creating": 1, "locking": 11, "unlocking": 11, "destroying": 0},
               body="thread_main4", at_write=released)
