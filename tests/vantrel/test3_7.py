"""test3_7: spins until something ends it; the mutator attaches, calls
test3_7_call1 three times (test7counter ends at 3, each call reporting the
new value at once with "-verbose"), and detaches; the scenario ends the
process."""
import lifecycle
import standin
from mutatee import Checks

ROWS = [
    ("test3_7_mutatee", "int (void)", "T", None, None),
    ("test3_7_call1", "void (void)", "T", "v", None),
    ("test7counter", "unsigned int", "B", None, 0),
]


def session(m):
    c = Checks()
    proc = lifecycle.spinner(m, c, "test3_7", ROWS)
    for _ in range(3):
        m.call("test3_7_call1")
    c.equal(m.read("test7counter"), 3, "test7counter after three calls")
    # Each line reaches the stream by itself: the process is ended by a
    # signal and never flushes at an exit.
    out = m.result().stdout
    c.check(out.endswith("test7counter = 1\ntest7counter = 2\ntest7counter = 3\n"),
            "each call's line written out", out)
    lifecycle.detach_and_end(m, c, proc, "test3_7")
    c.done()


standin.scenario(session)
