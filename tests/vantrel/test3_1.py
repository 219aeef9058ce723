"""test3_1: spins without sleeping until something ends it.  The mutator
attaches to the running process and detaches, twice; each time it finds the
process in its loop and leaves it spinning; the scenario ends it."""
import lifecycle
import procstat
import standin
from mutatee import Checks

ROWS = [("test3_1_mutatee", "int (void)", "T", None, None)]


def session(m):
    c = Checks()
    proc = lifecycle.spinner(m, c, "test3_1", ROWS)
    m.cmd("detach")
    c.check(lifecycle.wait_until(lambda: procstat.state(proc.pid) == "R", 10),
            "running again after the first detach", procstat.state(proc.pid))
    m.attach(proc.pid)
    lifecycle.check_in(m, c, "test3_1_mutatee", "attached again: still in the loop")
    lifecycle.detach_and_end(m, c, proc, "test3_1")
    c.done()


standin.scenario(session)
