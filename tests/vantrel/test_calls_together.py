"""The eight call and argument rows instrumented in one session and run in
one process: each keeps to its own functions, all pass, in table order."""
import standin
import vantrel_calls as calls
from mutatee import Checks

ORDER = ["test1_3", "test1_2", "test1_1", "test1_9", "test1_8", "test1_13", "test1_36",
         "test1_17"]


def session(m):
    c = Checks()
    m.start("-run", ",".join(sorted(calls.INSTRUMENT)), log=True, resumelog=True)
    for instrument in calls.INSTRUMENT.values():
        instrument(m)
    r = m.finish()
    c.equal(r.status, 0, "exit status")
    c.equal(r.resume, [x for t in ORDER for x in (t, "1")], "resume log in table order")
    for line in list(calls.PASS_LINES.values()) + ["All tests passed."]:
        c.contains(r.log, line + "\n", "log: " + line)
    c.check("Failed" not in (r.log or ""), "no failure line", r.log)
    c.done()


standin.scenario(session)
