"""With "-verbose" the call and argument rows, instrumented as the mutator
does, print their debug lines on standard output, each where its code runs
(the inserted calls' lines before or after the function's own)."""
import standin
import vantrel_calls as calls
from mutatee import Checks

# test, its whole standard output
CASES = [
    ("test1_1", ["call1() called - setting globalVariable1_1 = 11",
                 "Value of globalVariable1_1 is 11.", "func1_2 () called",
                 "Value of globalVariable1_1 is now 11."]),
    ("test1_2", ["func2_1 () called"]),
    ("test1_3", ["func3_1 () called"]),
    ("test1_8", ["test1_8_func1 (...) called"]),
    ("test1_9", ["inside test1_9_call1", "func9_1 (...) called"]),
    ("test1_13", ["a%d = %d" % (i, 130 + i) for i in range(1, 6)]),
    ("test1_17", ["test1_17_call1 (p1=1)", "test1_17_call1 (ret=5)",
                  "test1_17_call2 (p1=1)", "test1_17_call2 (ret=5)"]),
    ("test1_36", []),
]


def session(m):
    c = Checks()
    for test, stdout in CASES:
        m.start("-verbose", "-run", test, log=True)
        calls.INSTRUMENT[test](m)
        r = m.finish()
        m.cmd("delete")
        c.equal(r.status, 0, "%s: exit status" % test)
        c.equal(r.stdout.splitlines(), stdout, "%s: standard output" % test)
    c.done()


standin.scenario(session)
