"""test1_41: the verdict is the mutator's own; the mutatee runs
test1_41_func1 once and never passes by itself."""
import program_analysis
import standin
import symbols
from mutatee import Checks

SYMBOLS = [
    ("test1_41_mutatee", "int (void)", "T", None, None),
    ("test1_41_func1", "void (void)", "T", "v", None),
]


def session(m):
    c = Checks()
    symbols.check(m, c, SYMBOLS)
    program_analysis.run_cases(m, "test1_41", [("run alone", {}, [])], c)
    m.cmd("delete")
    m.start("-run", "test1_41")
    calls = []
    m.at_entry("test1_41_func1", lambda m: calls.append(1))
    r = m.finish()
    c.equal((len(calls), r.status), (1, 255), "test1_41_func1 runs once; the run fails")
    c.done()


standin.scenario(session)
