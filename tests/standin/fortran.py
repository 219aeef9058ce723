"""The stand-in in a Fortran build: expressions take the syntax of the
frame's language (C at the call site in the C entry, Fortran inside the
Fortran routine), and a write inside the routine changes what it prints."""
import re

import standin
from mutatee import Checks


def session(m):
    c = Checks()
    m.start("-run", "rt_fortran", log=True)
    seen = []
    m.at_call_site("rt_fortran_mutatee", "rtf_func1_",
                   lambda m: seen.append(("site", m.read("rtf_globals_.value_"))))
    m.at_entry("rtf_func1_", lambda m: (seen.append(("entry", m.read("rtf_globals_%value_"))),
                                        m.write("value", 99)))
    m.at_exit("rtf_func1_", lambda m: seen.append(("exit", m.read("value"))))
    r = m.finish()
    c.equal(seen, [("site", 42), ("entry", 42), ("exit", 100)], "values seen")
    c.check(re.search(r"rt_fortran unit 6 line +100", r.log or ""),
            "the routine printed the written value", r.log)
    c.equal(r.status, 255, "the test sees the changed value and fails")
    c.contains(r.log, "**Failed** rt_fortran", "failure line")
    c.done()


standin.scenario(session)
