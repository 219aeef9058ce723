"""test_callback_1: the mutator follows the three indirect call sites of
call2_dispatch, whose targets change from pass to pass, then ends the idle
spin by writing 0 into mutateeIdle.  The program never reports a pass: the
verdict is the mutator's, and the run ends as failed."""
import re

import standin
import symbols
from mutatee import Checks

# (target, call site, argument the target receives, its result) of the
# eight passes of func2_1's loop
CALLS = [("call2_1", 0, 0, 1), ("call2_2", 1, 2, 4), ("call2_3", 2, 4, 7),
         ("call2_4", 0, 3, 7), ("call2_1", 1, 5, 6), ("call2_2", 2, 7, 9),
         ("call2_3", 0, 6, 9), ("call2_4", 1, 8, 12)]
SELECTOR = "call2_dispatch::callsite_selector"
FIXME = "../src/../src/vantrel/test_callback_1_mutatee[78]:  FIXME!\n"


def indirect_calls(m):
    """(address, register) of each indirect call in call2_dispatch."""
    return [(a, re.match(r"\*%(\w+)$", ops).group(1))
            for a, mnem, ops in m.instructions("call2_dispatch")
            if mnem.startswith("call") and ops.startswith("*")]


def name_at(m, address):
    """The function at address, without the C++ builds' parameter list."""
    return m.cmd("info symbol %d" % address).split(" in section")[0].split("(")[0]


def follow(m, c):
    """The callbacks at the three sites, then the idle spin ended; what the
    targets returned is read at their exits."""
    m.start("-run", "test_callback_1", log=True, resumelog=True)
    sites = indirect_calls(m)
    c.equal(len(sites), 3, "call2_dispatch holds exactly three indirect calls")
    seen, results = [], []
    for k, (address, reg) in enumerate(sites):
        m.at_address(address, lambda m, k=k, reg=reg: seen.append(
            (name_at(m, m.reg(reg)), k, m.arg(0))), argbase=0)
    for target in ("call2_1", "call2_2", "call2_3", "call2_4"):
        m.at_exit(target, lambda m: results.append(m.reg("eax")))
    zeros = []
    m.at_entry("call2_zero", lambda m: zeros.append(1))
    idle = m.watch("'test_callback_1_mutatee.c'::mutateeIdle")
    stop = m.cont()
    c.check(stop.kind == "breakpoint" and idle in stop.breakpoints,
            "stops when the program goes idle", stop)
    c.equal(seen, [(t, s, a) for t, s, a, _ in CALLS], "targets, sites and arguments in order")
    c.equal(results, [r for _, _, _, r in CALLS], "the targets' results")
    # Every target's result is non-zero and kept in ret, which a second
    # call2_zero then replaces.
    c.equal(len(zeros), 2 * len(CALLS), "call2_zero twice per dispatch")
    c.equal(m.read(SELECTOR), 2, "the selector ends at 2")
    # The spin goes on until the mutator's write.
    m.interrupt(0.5)
    c.equal(m.cont().kind, "signal", "still spinning half a second later")
    c.equal(m.read("'test_callback_1_mutatee.c'::mutateeIdle"), 1, "idle flag still set")
    m.cmd("delete")
    m.write("'test_callback_1_mutatee.c'::mutateeIdle", 0)
    r = m.finish()
    c.equal(r.status, 255, "the run ends as failed once the spin is over")
    c.equal(r.resume, ["test_callback_1", "0"], "resume log")
    c.equal(r.log, "", "nothing logged")


def null_target(m, c):
    """call2_dispatch given no function: its FIXME line, -1, and the
    selector untouched."""
    m.cmd("delete")
    m.start("-run", "test_callback_1", log=True)
    m.at_entry("func2_1")
    m.cont()
    c.equal(m.call("call2_dispatch((int (*)(int))0, 5)"), -1, "null function: -1")
    c.equal(m.read(SELECTOR), 0, "null function: selector untouched")
    c.equal(m.call("call2_dispatch(call2_4, 5)"), 0, "a function: ret replaced by 0")
    c.equal(m.read(SELECTOR), 1, "a function: selector moved on")
    m.cmd("kill")
    c.equal(m.result().log, FIXME, "the FIXME line with its path and line")


# name as gdb spells it, type, binding, parameter code, initial value
SYMBOLS = [
    ("intFuncArg", "int (*)(int)", None, None, None),
    ("'test_callback_1_mutatee.c'::mutateeIdle", "int", "b", None, 0),
    (SELECTOR, "int", None, None, 0),
    ("call2_zero", "int (void)", "T", "v", None),
    ("call2_dispatch", "int (intFuncArg, int)", "T", "PFiiEi", None),
    ("func2_1", "void (void)", "T", "v", None),
    ("test_callback_1_mutatee", "int (void)", "T", None, None),
] + [("call2_%d" % k, "int (int)", "T", "i", None) for k in range(1, 5)]

FRAMES = [
    ("call2_dispatch", [("callme", "intFuncArg"), ("arg", "int")],
     [("ret", "int"), ("tocall", "intFuncArg")]),
    ("func2_1", [], [("nextfunc", "int"), ("i", "unsigned int")]),
] + [("call2_%d" % k, [("arg", "int")], []) for k in range(1, 5)]


def session(m):
    c = Checks()
    symbols.check(m, c, SYMBOLS)
    symbols.check_frames(c, FRAMES)
    follow(m, c)
    null_target(m, c)
    c.done()


standin.scenario(session)
