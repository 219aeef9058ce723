"""test1_23 (local variables): at the call of test1_23_call2 the mutator
writes locals of test1_23_call1, and the globals that its locals of the
same names shadow; a write to the wrong one of two same-named variables
fails both checks that involve it.  With -verbose the function says when
it leaves."""
import standin
import variable_access
from mutatee import Checks

HEADER = "**Failed** test test1_23 (local variables)"


def session(m):
    c = Checks()
    variable_access.run_cases(m, "test1_23", [
        ("locals and shadowed global written", {}, ["Passed test #23 (local variables)"]),
        ("the global written instead of the local", {"shadowed": "global"},
         [HEADER, "  globalShadowVariable23_1 = 2300012, not 2300010",
          HEADER, "  test1_23_shadowVariable1 = 2300011, not 2300012"]),
    ], c)
    for args, lines in (((), []), (("-verbose",), ["Leaving test1_23_call1..."])):
        m.cmd("delete")
        m.start(*args + ("-run", "test1_23"), log=True)
        variable_access.instrument_test1_23(m)
        r = m.finish()
        c.equal([x for x in r.stdout.splitlines() if x.startswith("Leaving")], lines,
                "debug line with options %r" % (args,))
    c.done()


standin.scenario(session)
