"""The mutator reads "T" and attaches but never sets isAttached: the
mutatee gives up after 30 seconds of waiting with status 255 (slow test)."""
import os
import select
import time

import standin
from mutatee import Checks


def session(m):
    c = Checks()
    r_fd, w_fd = os.pipe()
    proc = m.spawn("-attach", str(w_fd), "-run", "rt_solo", log=True, resumelog=True,
                   pass_fds=(w_fd,))
    os.close(w_fd)
    ready, _, _ = select.select([r_fd], [], [], 10)
    c.equal(os.read(r_fd, 1) if ready else None, b"T", "handshake byte")
    began = time.monotonic()
    m.attach(proc.pid)
    r = m.finish()
    waited = time.monotonic() - began
    c.equal(r.status, 255, "status")
    c.check(29.5 <= waited <= 34, "gives up about 30 s after the wait began",
            "after %.2f s" % waited)
    c.contains(r.log, "mutatee: mutator attach problem, failing...\n", "attach problem line")
    c.check("Mutator attached." not in r.log, "no attached line", r.log)
    c.equal(r.resume, None, "no test ran")
    c.done()


standin.scenario(session, timeout=60)
