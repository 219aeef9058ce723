"""test4_1: stores 1000001 into test4_1_global1 and ends the process with its
identifier as the status (the low 8 bits), never returning into the
runtime."""
import standin
import symbols
from mutatee import Checks

ROWS = [
    ("test4_1_mutatee", "int (void)", "T", None, None),
    ("test4_1_global1", "unsigned int", "D", None, 0xdeadbeef),
]


def session(m):
    c = Checks()
    symbols.check(m, c, ROWS)
    m.start("-run", "test4_1", log=True, resumelog=True)
    pid = m.pid
    seen = []
    m.at_call_site("test4_1_mutatee", "exit",
                   lambda m: seen.append((m.read("test4_1_global1"), m.arg(0))))
    r = m.finish()
    c.equal(seen, [(1000001, pid)], "at the exit: the global and the status given")
    c.equal(r.status, pid & 0xff, "status: the process identifier's low 8 bits")
    c.equal(r.resume, ["test4_1"], "no result line")
    c.equal(r.log, "", "no end-of-run line")
    c.done()


standin.scenario(session)
