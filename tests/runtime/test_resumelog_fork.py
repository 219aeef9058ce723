"""A resume-log line is never held in the process, where a child that
another thread forks would inherit it and write it a second time when it
exits.  rt_forker's test leaves a second thread spinning; from the end of
the test to the end of the process the stand-in steps the main thread line
by line through the runtime (its result line among them), and before each
line the other thread forks a child that exits at once.  Every line of the
resume log is there once."""
import standin
from mutatee import Checks


def session(m):
    c = Checks()
    m.start("-run", "rt_forker", resumelog=True)
    m.at_exit("rt_forker_mutatee", lambda m: True)
    c.equal(m.cont().kind, "breakpoint", "the test's end")
    main = m.threads_selected()
    other = next(t.num for t in m.threads() if t.num != main)
    forks = []
    while True:
        forks.append(m.call("rt_forker_fork", thread=other))
        if m.step(thread=main).kind == "exited" or main not in [t.num for t in m.threads()]:
            break
    r = m.finish()
    c.equal(r.status, 0, "the run passes")
    c.check(len(forks) > 10 and set(forks) == {0}, "a child forked and ended at every line",
            forks)
    c.equal(r.resume, ["rt_forker", "1"], "each line of the resume log once")
    c.done()


standin.scenario(session)
