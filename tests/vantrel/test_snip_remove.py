"""test_snip_remove: the mutator inserts snippets at test_snip_remove_func
while the process runs and removes some again before the call; those left
must bring test_snip_remove_var to 2.  The row reports no line either way:
its verdict is the status and the resume log."""
import standin
import symbols
from mutatee import Checks

# (case, the increments inserted, the indexes removed before the call, passes)
CASES = [
    ("three inserted, one removed", (1, 1, 5), (2,), True),
    ("two inserted, none removed", (1, 1), (), True),
    ("the removal forgotten", (1, 1, 5), (), False),
    ("the wrong one removed", (1, 1, 5), (0,), False),
    ("all removed", (1, 1), (0, 1), False),
]


SYMBOLS = [
    ("test_snip_remove_var", "int", "B", None, 0),
    ("test_snip_remove_func", "int (void)", "T", "v", None),
    ("test_snip_remove_mutatee", "int (void)", "T", None, None),
]


def session(m):
    c = Checks()
    symbols.check(m, c, SYMBOLS)
    for what, increments, removed, passes in CASES:
        m.cmd("delete")
        m.start("-run", "test_snip_remove", log=True, resumelog=True)
        # The process runs to the test's entry; the snippets go in there.
        m.at_entry("test_snip_remove_mutatee")
        c.equal(m.cont().kind, "breakpoint", "%s: stopped in the running test" % what)
        snippets = [m.at_entry("test_snip_remove_func",
                               lambda m, k=k: m.write("test_snip_remove_var",
                                                      "test_snip_remove_var + %d" % k))
                    for k in increments]
        for i in removed:
            snippets[i].delete()
        r = m.finish()
        c.equal(r.status, 0 if passes else 255, "%s: exit status" % what)
        c.equal(r.resume, ["test_snip_remove", "1" if passes else "0"], "%s: resume log" % what)
        c.equal(r.log, "All tests passed.\n" if passes else "", "%s: log" % what)
    c.done()


standin.scenario(session)
