"""Every row of the C++ group instrumented in one session and run with
"-runall": each passes, the rows run in the group's fixed order, every
pass line appears in that order, and the run ends with "All tests passed."
and status 0."""
import cxx_group as cxx
import standin
from mutatee import Checks


def session(m):
    c = Checks()
    c.equal(sorted(cxx.INSTRUMENT), sorted(cxx.ROWS), "every row has its instrumentation")
    m.start("-runall", log=True, resumelog=True)
    for row in cxx.ROWS:
        cxx.INSTRUMENT[row](m, {})
    r = m.finish()
    c.equal(r.status, 0, "exit status")
    c.equal(r.resume, [x for row in cxx.ROWS for x in (row, "1")], "resume log in row order")
    log = (r.log or "").split("\n")[:-1]
    lines = [cxx.PASS_LINES[row] for row in cxx.ROWS if cxx.PASS_LINES[row]]
    c.equal(log, lines + ["All tests passed."], "pass lines in row order, nothing else")
    c.done()


standin.scenario(session)
