"""test_thread_5: ten threads each create, take, release and destroy a mutex
of their own while the main thread spins; once they have all ended the
stand-in sets test_thread_5_idle and the test ends without a pass (the
verdict is the mutator's).  A failed step ends its thread at once."""
import spins


def threads_ended(m, c):
    """The spin outlasts the threads: wait (bounded by the watchdog) until
    the main thread is the only one left."""
    while len(m.threads()) > 1:
        m.interrupt(0.3)
        c.equal(m.cont().signal, "SIGINT", "spinning while the threads end")
    c.equal(m.read("test_thread_5_idle"), 0, "still waiting for the flag")


# One thread's lockLock fails: it logs that and ends at once, without the
# steps after it; the nine others go through all four.
spins.scenario("test_thread_5", "test_thread_5_idle", "func8_1", 0, 1, "test8threads",
               {"creating": 10, "locking": 10, "unlocking": 9, "destroying": 9},
               settle=threads_ended, fail_first="lockLock")
