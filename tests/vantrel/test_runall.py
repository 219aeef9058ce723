"""Every row of the group built so far, instrumented in one session and run
with "-runall": each passes, the rows run in the group's fixed order, and
the run ends with "All tests passed." and status 0."""
import standin
import vantrel2
import vantrel_calls
import vantrel_flags
from mutatee import Checks

# The group's row order, as the mutator expects it in the resume log.
ROWS = ["test1_7", "test1_5", "test1_4", "test1_3", "test1_2", "test1_1", "test1_6",
        "test1_9", "test1_8", "test2_5", "test2_7", "test1_13", "test1_32", "test1_25",
        "test1_20", "test1_10", "test1_31", "test1_37", "test1_36", "test2_12", "test2_13",
        "test1_11", "test2_11", "test1_17", "test1_16"]

INSTRUMENT = dict(vantrel_calls.INSTRUMENT, **vantrel2.INSTRUMENT, **vantrel_flags.INSTRUMENT)
PASS_LINES = dict(vantrel_calls.PASS_LINES, **vantrel2.PASS_LINES, **vantrel_flags.PASS_LINES)


def session(m):
    c = Checks()
    c.equal(sorted(INSTRUMENT), sorted(ROWS), "every row has its instrumentation")
    m.start("-runall", log=True, resumelog=True)
    for row in ROWS:
        INSTRUMENT[row](m)
    r = m.finish()
    c.equal(r.status, 0, "exit status")
    c.equal(r.resume, [x for row in ROWS for x in (row, "1")], "resume log in table order")
    log = r.log or ""
    # The rows that pass by a flag log no line of their own.
    at = [log.find(PASS_LINES[row] + "\n") for row in ROWS if row in PASS_LINES]
    c.check(-1 not in at, "a pass line for every row that logs one", log)
    c.check(at == sorted(at), "pass lines in table order", log)
    c.check(log.endswith("All tests passed.\n"), "ends with All tests passed.", log)
    c.check("Failed" not in log, "no failure line", log)
    c.done()


standin.scenario(session)
