"""test_thread_6: the mutator attaches once all four workers run, lets them
run, then sets proc_current_state; the test logs its three stages and ends
without a pass (the verdict is the mutator's)."""
import re

import standin
from delayed_attach import attach_when_ready, held_worker
from mutatee import Checks

TEST = "test_thread_6"
STAGE = re.compile(r"^\[\.\./src/\.\./src/vantrel/test_thread_6_mutatee:\d+\]: (stage \d .*)$",
                   re.M)
STAGES = ["stage 1 - all threads created", "stage 2 - allowing threads to exit",
          "stage 3 - all threads joined"]


def workers_in_init_func(m):
    frames = []
    for t in m.threads()[1:]:
        m.thread(t)
        frames.append("init_func" in m.cmd("bt"))
    return frames


def session(m):
    c = Checks()
    proc = attach_when_ready(m, TEST)
    c.equal([m.read("threads_running[%d]" % i) for i in range(4)], [1] * 4,
            "every worker runs before the handshake")
    c.equal(len(m.threads()), 5, "main thread and four workers at the attach")
    m.write("isAttached", 1)
    m.interrupt(1)
    c.equal(m.cont().signal, "SIGINT", "running until interrupted")
    c.equal(STAGE.findall(m.result().log or ""), STAGES[:1], "stage 1 only, before the write")
    c.equal(workers_in_init_func(m), [True] * 4, "workers still running in init_func")
    m.write("proc_current_state", 1)
    r = m.finish()
    c.equal(r.status, 255, "status: no pass of its own")
    c.equal(r.resume, [TEST, "0"], "resume log")
    c.equal(STAGE.findall(r.log or ""), STAGES, "the three stages")
    log = r.log or ""
    c.check(0 <= log.find("Waiting for mutator to attach") < log.find("Mutator attached")
            < log.find(STAGES[0]), "the handshake before stage 1", log)
    held_worker(m, c, TEST, range(4))
    c.done()


standin.scenario(session)
