"""What the mutator does for the call and argument rows of vantrel_group_test
(test1_1, 1_2, 1_3, 1_8, 1_9, 1_13, 1_17, 1_36), one function per test that
instruments a session stopped at main, and the runner of their scenarios.

Each function's keywords give the variations that the failure scenarios use
(a wrong argument, a missing call); the defaults are what the mutator does.
INSTRUMENT maps each test's name to its function, so that one session can
instrument several rows.

gdb's inferior calls save and restore every register and the x87 stack, as
the mutator's trampolines must; the scenarios that show arguments or return
values disturbed do so by writing them, standing for a mutator that failed
to preserve them."""

import standin
from mutatee import Checks


def _disturb(m, disturb):
    """At a function's first instruction, overwrite its int argument k (0
    first) with value, for disturb=(k, value); None leaves them alone."""
    if disturb:
        k, value = disturb
        m.write("*(int *)%d" % (m.reg("esp") + 4 + 4 * k), value)


def test1_1(m):
    """A call of test1_1_call1_1 at the entry of test1_1_func1_1."""
    def snippet(m):
        m.call("test1_1_call1_1")
    m.at_entry("test1_1_func1_1", snippet)


ARGS1_2 = ("1", "2", '"testString2_1"', "(void *)0x1234face")


def test1_2(m, args=ARGS1_2):
    """A call of test1_2_call2_1 with four constants (gdb expressions) in
    test1_2_func2_1."""
    def snippet(m):
        m.call("test1_2_call2_1(%s)" % ", ".join(args))
    m.at_entry("test1_2_func2_1", snippet)


def test1_3(m, second=32, first=None):
    """A call of test1_3_call3_1 with the value of test1_3_globalVariable3_1
    (or `first`, when given) and a constant in test1_3_func3_1."""
    def snippet(m):
        value = m.read("test1_3_globalVariable3_1") if first is None else first
        m.call("test1_3_call3_1", value, second)
    m.at_entry("test1_3_func3_1", snippet)


def test1_8(m, disturb=None, value=676):
    """The expression snippet test1_8_globalVariable1 = value (676) at the
    entry of test1_8_func1; disturb=(k, value) also overwrites argument k
    (0 first)."""
    def snippet(m):
        m.write("test1_8_globalVariable1", value)
        _disturb(m, disturb)
    m.at_entry("test1_8_func1", snippet)


def test1_9(m, args=(91, 92, 93, 94, 95), disturb=None):
    """A call of test1_9_call1 with five constants at the entry of
    test1_9_func1; disturb=(k, value) also overwrites argument k (0 first)
    of test1_9_func1."""
    def snippet(m):
        m.call("test1_9_call1", *args)
        _disturb(m, disturb)
    m.at_entry("test1_9_func1", snippet)


def test1_13(m, ret_call=True, disturb=None, after=None):
    """At the entry of test1_13_func1 a call of test1_13_call1 with that
    function's five parameters; at the exit of test1_13_func2 a call of
    test1_13_call2 with its return value (left out with ret_call=False).
    disturb=(k, value) overwrites parameter k before the call takes it,
    after=(k, value) once the call has taken them."""
    def params(m):
        _disturb(m, disturb)
        m.call("test1_13_call1", *[m.arg(k) for k in range(5)])
        _disturb(m, after)

    def retval(m):
        m.call("test1_13_call2", m.read("$eax"))
    m.at_entry("test1_13_func1", params)
    if ret_call:
        m.at_exit("test1_13_func2", retval)


def test1_17(m, arg=1, call2=True, clobber=()):
    """At the exits of test1_17_func2 and func17_4 calls of test1_17_call1
    and test1_17_call2 with `arg`; call2=False leaves the second call out.
    For the functions named in `clobber` the call's result replaces the
    function's return value."""
    def after(func, call):
        def snippet(m):
            result = m.call(call, arg)
            if func in clobber:
                m.set_reg("eax", result)
        return snippet
    m.at_exit("test1_17_func2", after("test1_17_func2", "test1_17_call1"))
    if call2:
        m.at_exit("'test1_17_mutatee.c'::func17_4", after("func17_4", "test1_17_call2"))


def test1_36(m, copied=range(10), offset=0, result=None):
    """At the call of test1_36_call1 in test1_36_func1, the call's arguments
    `copied` (0 first) into test1_36_globalVariable1..10, each plus `offset`;
    result, when given, replaces the call's return value."""
    def snippet(m):
        for k in copied:
            m.write("test1_36_globalVariable%d" % (k + 1), m.arg(k) + offset)

    def returned(m):
        m.set_reg("eax", result)
    m.at_call_site("test1_36_func1", "test1_36_call1", snippet)
    if result is not None:
        m.at_exit("test1_36_call1", returned)


INSTRUMENT = {
    "test1_1": test1_1, "test1_2": test1_2, "test1_3": test1_3, "test1_8": test1_8,
    "test1_9": test1_9, "test1_13": test1_13, "test1_17": test1_17, "test1_36": test1_36,
}

PASS_LINES = {
    "test1_1": "Passed test #1 (zero arg function call)",
    "test1_2": "Passed test #2 (four parameter function)",
    "test1_3": "Passed test #3 (passing variables to functions)",
    "test1_8": "Passed test #8 (preserve registers - expr)",
    "test1_9": "Passed test #9 (preserve registers - funcCall)",
    "test1_13": "Passed test #13 (paramExpr,retExpr,nullExpr)",
    "test1_17": "Passed test #17 (return values from func calls)",
    "test1_36": "Passed test #36 (callsite parameter referencing)",
}


def run_cases(test, cases):
    """The scenario of one row: for each (what, instrument, log) case a run
    of "-run <test>" instrumented by instrument(m), whose "-log" file must
    hold exactly the lines `log`; the run passes (status 0, resume log
    "<test>", "1") when the last line is "All tests passed.", else it fails
    (status 255, "<test>", "0")."""
    def session(m):
        c = Checks()
        for what, instrument, log in cases:
            m.start("-run", test, log=True, resumelog=True)
            instrument(m)
            r = m.finish()
            m.cmd("delete")
            passed = log[-1:] == ["All tests passed."]
            c.row_end(r, test, log, passed, what)
        c.done()
    standin.scenario(session)
