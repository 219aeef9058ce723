"""A resume-log line is never held in the process, where a child that
another thread forks would inherit it and write it a second time when it
exits.  rt_forker's test leaves a second thread spinning; from the end of
the test until the runtime's result line is in the resume log, the
stand-in steps the main thread line by line through the runtime, and
before each line, and once after the last, the other thread forks a child
that exits at once.  Every line of the resume log is there once."""
import standin
from mutatee import Checks


def session(m):
    c = Checks()
    m.start("-run", "rt_forker", resumelog=True)
    m.at_exit("rt_forker_mutatee", lambda m: True)
    c.equal(m.cont().kind, "breakpoint", "the test's end")
    main = m.threads_selected()
    other = next(t.num for t in m.threads() if t.num != main)
    forks = [m.call("rt_forker_fork", thread=other)]
    while len(m.result().resume or []) < 2:
        c.equal(m.step(thread=main).kind, "stopped", "a line stepped")
        forks.append(m.call("rt_forker_fork", thread=other))
    r = m.finish()
    c.equal(r.status, 0, "the run passes")
    c.check(len(forks) > 2 and set(forks) == {0}, "a child forked and ended at every line",
            forks)
    c.equal(r.resume, ["rt_forker", "1"], "each line of the resume log once")
    c.done()


standin.scenario(session)
