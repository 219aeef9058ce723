"""Each resume-log line reaches the file whole before the runtime closes
its descriptor, in one write: nothing of it is held in the process, where a
child that another thread forks meanwhile would inherit it and write it a
second time when it exits.  The stand-in stops at every close in the
resume-log writer and reads the file there; the run's two rows, one that
passes and one that fails, leave their four lines."""
import standin
from mutatee import Checks

ROWS = "rt_pass,rt_fail"
LINES = ["rt_pass", "1", "rt_fail", "0"]


def session(m):
    c = Checks()
    m.start("-run", ROWS, resumelog=True)
    resumepath = m._run[2]
    seen, writes = [], []

    def at_close(m):
        with open(resumepath) as f:
            seen.append(f.read().splitlines())
    m.at_call_site("append_resumelog", "close", at_close)
    m.at_call_site("append_resumelog", "write", lambda m: writes.append(m.arg(2)))
    r = m.finish()
    c.equal(seen, [LINES[:k] for k in range(1, len(LINES) + 1)],
            "at each close the file holds every line so far, the last one whole")
    c.equal(writes, [len(line) + 1 for line in LINES], "one write per line, its newline with it")
    c.equal(r.resume, LINES, "the resume log after the run")
    c.done()


standin.scenario(session)
