"""test2_8: the mutator attaches through the "-attach" handshake, sets
test2_8_passed and detaches; the test passes.  Attached and detached without
the flag, or run without a mutator at all, it fails and logs nothing of its
own."""
import os

import lifecycle
import standin
import symbols
from mutatee import Checks, run

ROWS = [
    ("test2_8_mutatee", "int (void)", "T", None, None),
    ("test2_8_passed", "int", "B", None, 0),
]
WAITING = "mutatee %d: Waiting for mutator to attach...\n"
ATTACHED = "Mutator attached.  Mutatee continuing.\n"


def session(m):
    c = Checks()
    symbols.check(m, c, ROWS)
    for what, flag, status in (("flag set", True, 0), ("flag not set", False, 255)):
        r_fd, w_fd = os.pipe()
        proc = m.spawn("-attach", str(w_fd), "-run", "test2_8", log=True, resumelog=True,
                       pass_fds=(w_fd,))
        os.close(w_fd)
        c.equal(lifecycle.read_byte(r_fd), b"T", what + ": handshake byte")
        os.close(r_fd)
        m.attach(proc.pid)
        m.write("isAttached", 1)
        if flag:
            m.write("test2_8_passed", 1)
        m.cmd("detach")
        r = m.finish()
        c.equal(r.status, status, what + ": status")
        c.equal(r.resume, ["test2_8", "1" if flag else "0"], what + ": resume log")
        c.equal(r.log, WAITING % proc.pid + ATTACHED + ("All tests passed.\n" if flag else ""),
                what + ": log")
    r = run(m.program, ["-run", "test2_8"], log=True, resumelog=True)
    c.equal((r.status, r.log, r.resume), (255, "", ["test2_8", "0"]), "without a mutator")
    c.done()


standin.scenario(session)
