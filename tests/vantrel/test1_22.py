"""test1_22 (replace function): the mutator replaces test1_22_call1 by
test1_22_call2, test1_22_call3 by libtestA.so's call22_4, the library's
call22_5a by its call22_5b and its call22_6 by test1_22_call7; each call's
result shows which function ran.  Without the library on the search path
the open and both look-ups fail and only the program's calls are judged."""
import relocation_call_sites
import standin
from mutatee import Checks

PASS = "Passed test #22 (replace function)"
FAIL = "**Failed test #22 (replace function) (%s)"
ALL = list(relocation_call_sites.REPLACE22)

CASES = [("all four replaced", {}, [PASS])] + [
    ("%s not replaced" % kind, {"replaced": [k for k in ALL if k != kind]}, [FAIL % kind])
    for kind in ALL
]


def session(m):
    c = Checks()
    relocation_call_sites.run_cases(m, "test1_22", CASES, c)

    # No libtestA.so: the loader's own reason follows perror's text; the
    # program's two calls are still made and judged (only the one that
    # stays in the program can be replaced).
    m.cmd("delete")
    m.start("-run", "test1_22", log=True, env={"LD_LIBRARY_PATH": None})
    relocation_call_sites.instrument_test1_22(m, replaced=["a.out -> a.out"])
    r = m.finish()
    c.equal((r.log or "").split("\n")[:-1], [
        "**Failed test #22 (replaceFunction)", "  Mutatee couldn't get handle for libtestA.so",
        "**Failed test #22 (replaceFunction)",
        "  Mutatee couldn't get handle for call22_5 in libtestA.so",
        "**Failed test #22 (replaceFunction)",
        "  Mutatee couldn't get handle for call22_6 in libtestA.so",
        FAIL % "a.out -> shlib"], "no library: log")
    c.equal(r.status, 255, "no library: exit status")
    err = r.stderr.splitlines()
    c.check(len(err) == 6 and err[0].startswith("The mutatee couldn't load a dynamic library: ")
            and "libtestA.so: cannot open shared object file" in err[1]
            and err[2].startswith("The mutatee couldn't find a function: ")
            and "call22_5a" in err[3] and "call22_6" in err[5],
            "no library: the loader's reasons on standard error", r.stderr)
    c.done()


standin.scenario(session)
