"""test3_6: sleeps a second at a time until something ends it.  The mutator
attaches to the sleeping process, finds it in its loop, and detaches; the
process goes on sleeping until the scenario ends it."""
import time

import lifecycle
import standin
from mutatee import Checks

ROWS = [("test3_6_mutatee", "int (void)", "T", None, None)]


def session(m):
    c = Checks()
    proc = lifecycle.spinner(m, c, "test3_6", ROWS)
    m.cmd("detach")
    time.sleep(1.5)        # more than one sleep(1): it wakes and sleeps again
    m.attach(proc.pid)
    lifecycle.check_in(m, c, "test3_6_mutatee", "still in the loop after a wake-up")
    lifecycle.detach_and_end(m, c, proc, "test3_6")
    c.done()


standin.scenario(session)
