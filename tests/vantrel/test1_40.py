"""test1_40 (monitor dynamic call site): the mutator instruments the one
indirect call of test1_40_call5 so that each call reports its callee and
its site to test1_40_monitorFunc, and writes the addresses it expects; the
three recorded callees differ, the three recorded sites are the one site.
The reports print fixed line numbers, each the line of its own statement
in every build (checked against the line table)."""
import os

import relocation_call_sites
import source_lines
import standin
import symbols
from mutatee import Checks, run

PATH = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__)))), "src", "vantrel", "test1_40_mutatee.c")
PASS = "Passed test #40 (monitor dynamic call site)"
HEADER = "Failed test #40 (monitor dynamic call site)"
MISMATCH = PATH + "[%d]: addr %s != addr %s"

SYMBOLS = [
    ("test1_40_mutatee", "int (void)", "T", None, None),
    ("test1_40_call1", "void (void)", "T", "v", None),
    ("test1_40_call2", "void (void)", "T", "v", None),
    ("test1_40_call3", "void (void)", "T", "v", None),
    ("test1_40_call4", "void (void)", "T", "v", None),
    ("test1_40_call5", "int (intFuncArg)", "T", "PFvvE", None),
    ("test1_40_monitorFunc", "void (unsigned int, unsigned int)", "T", "jj", None),
    ("test1_40_addr_of_call1", "unsigned int", "B", None, 0),
    ("test1_40_addr_of_call2", "unsigned int", "B", None, 0),
    ("test1_40_addr_of_call3", "unsigned int", "B", None, 0),
    ("test1_40_callsite5_addr", "unsigned int", "B", None, 0),
    ("'test1_40_mutatee.c'::call_counter", "int", "b", None, 0),
    ("'test1_40_mutatee.c'::gvDummy40", "int", "b", None, 0),
] + [("'test1_40_mutatee.c'::gv40_call40_%s" % n, "unsigned int", "d", None, 0xffffffff)
     for n in ("1_addr", "2_addr", "3_addr", "5_addr1", "5_addr2", "5_addr3")]


def session(m):
    c = Checks()
    symbols.check(m, c, SYMBOLS)
    c.equal(m.cmd("ptype intFuncArg").strip(), "type = void (*)(void)", "intFuncArg")

    # The printed lines are the lines of the reports' statements.
    c.equal(source_lines.call_lines(m, "test1_40_mutatee", "logerror")[1:12:2],
            [107, 114, 121, 128, 135, 142], "lines of the six mismatch reports")
    c.equal(source_lines.call_lines(m, "test1_40_call5", "logerror"), [177],
            "line of the FIXME report")
    c.equal(source_lines.call_lines(m, "test1_40_monitorFunc", "logerror"), [206],
            "line of the counter report")

    site, _ = relocation_call_sites.indirect_call(m, "test1_40_call5")
    wrong = ["%s" % hex(site + 1), hex(site)]
    relocation_call_sites.run_cases(m, "test1_40", [
        ("every call monitored", {}, [PASS]),
        ("a fourth monitored call", {"fourth": True},
         [PATH + "[206]:  FIXME! call counter = 3", PASS]),
        ("the site reported one byte off", {"site_offset": 1},
         [HEADER, MISMATCH % (128, wrong[0], wrong[1]),
          HEADER, MISMATCH % (135, wrong[0], wrong[1]),
          HEADER, MISMATCH % (142, wrong[0], wrong[1])]),
    ], c)
    # The pass line, then the flush of every stream, then the pass.
    events = []
    m.cmd("delete")
    m.start("-run", "test1_40", log=True)
    relocation_call_sites.instrument_test1_40(m)
    m.at_entry("logerror", lambda m: events.append(
        m.string("*(char **)($esp + 4)").startswith(PASS) and "pass line"))
    m.at_entry("fflush", lambda m: m.arg(0) == 0 and events.append("flush all"))
    m.at_entry("test_passes", lambda m: events.append("test_passes"))
    m.finish()
    c.equal([e for e in events if e], ["pass line", "flush all", "test_passes"],
            "pass line, flush of all streams, pass: in that order")

    # A null callee is reported, not called.
    m.cmd("delete")
    m.start("-run", "test1_40", log=True)
    m.at_entry("test1_40_mutatee")
    m.cont()
    c.equal(m.call("test1_40_call5", 0), 0, "test1_40_call5(0) returns 0")
    r = m.finish()
    c.equal((r.log or "").split("\n")[:1], [PATH + "[177]:  FIXME!"], "null callee: log")

    # No mutator: all six comparisons fail; its values are 0, printed
    # "(nil)", the monitor's are still 0xffffffff.
    r = run(m.program, ["-run", "test1_40"], log=True)
    c.equal((r.status, (r.log or "").split("\n")[:-1]),
            (255, [x for n in (107, 114, 121, 128, 135, 142)
                   for x in (HEADER, MISMATCH % (n, "(nil)", "0xffffffff"))]),
            "no mutator: status and log")
    c.done()


standin.scenario(session)
