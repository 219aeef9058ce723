"""What the mutator does for the rows of the C++ group mutatee
vantrel_cxx_group_test (test5_1 to test5_9), one function per test that
instruments a session stopped at main, and the runner of their scenarios.

Each function's keywords give the variations that the failure scenarios use
(a wrong value passed, a step left out, a value disturbed); the defaults are
what the mutator does.  Every function also takes `seen`, a dict into which
it records what it found in the program (argument values, results, reads by
name), so that a scenario can check them.  INSTRUMENT maps each row to its
function and PASS_LINES to the line it logs when it passes (None: the row
passes without a line of its own)."""

import standin
from mutatee import Checks

ROWS = ["test5_3", "test5_2", "test5_1", "test5_7", "test5_6", "test5_5", "test5_4",
        "test5_9", "test5_8"]


def source_line(func, text):
    """The gdb location "file:line" of the first line at or after func's
    own line in its source that holds `text` (a marker in the code, so no
    line number is written down here)."""
    import gdb  # the session runs inside gdb
    sal = gdb.decode_line(func.strip("'"))[1][0]
    path = sal.symtab.fullname()
    with open(path) as f:
        lines = f.read().split("\n")
    for n in range(sal.line - 1, len(lines)):
        if text in lines[n]:
            return "%s:%d" % (path, n + 1)
    raise standin.StandinError("no line %r in %s after line %d" % (text, path, sal.line))


def test5_1(m, seen, arg3=1, test=None, value=None):
    """At the entry of arg_test::call_cpp its third argument, the default
    1024, becomes arg3 (None: left alone); at the exit of
    arg_test::func_cpp a call test1.arg_pass(n) with n the test number that
    func_cpp passed (or `test`), after test1.value is set to `value` (when
    given)."""
    def entry(m):
        seen["call_cpp"] = (m.read("arg1"), m.read("(int) arg2"), m.read("arg3"))
        if arg3 is not None:
            m.write("arg3", arg3)

    def done(m):
        seen["arg2 after"] = m.read("arg2")
        if value is not None:
            m.write("test1.value", value)
        m.call("test1.arg_pass(%d)" % (m.read("test") if test is None else test))
    m.at_entry("'arg_test::call_cpp(int, int&, int)'", entry)
    m.at_exit("'arg_test::func_cpp()'", done)


OVERLOADS = ["overload_func_test::call_cpp(char const*)", "overload_func_test::call_cpp(int)",
             "overload_func_test::call_cpp(int, float)"]


def test5_2(m, seen, passes=True):
    """At the entry of each overload of overload_func_test::call_cpp its
    arguments are recorded (as seen["calls"]); at the exit of func_cpp a
    call of pass() on the object (left out with passes=False)."""
    calls = seen.setdefault("calls", [])

    def entry(name):
        def record(m):
            if name.endswith("(char const*)"):
                calls.append((name, m.string("arg1")))
            elif name.endswith("(int)"):
                calls.append((name, m.read("arg1")))
            else:
                calls.append((name, m.read("arg1"), m.read("arg2")))
        return record
    for name in OVERLOADS:
        m.at_entry("'%s'" % name, entry(name))
    if passes:
        m.at_exit("'overload_func_test::func_cpp()'", lambda m: m.call("test5_2_test2.pass()"))


def test5_3(m, seen, result=None):
    """At the entry of overload_op_test::operator++() the stand-in finishes
    out of the operator and calls test5_3_test3.call_cpp with the value it
    returned (or `result`).  seen["this"] is the object it ran on,
    seen["returned"] its result."""
    def entry(m):
        seen["this"] = m.read("this")
        seen["CPP_TEST_UTIL_VAR"] = m.read("this->CPP_TEST_UTIL_VAR")
        m.cmd("finish")
        seen["returned"] = m.read("$")
        m.call("test5_3_test3.call_cpp(%d)" % (seen["returned"] if result is None else result))
    m.at_entry("'overload_op_test::operator++()'", entry)


def test5_4(m, seen, disturb=None, again=False, passes=True):
    """At each entry of static_test::call_cpp() the value of
    static_test::count is recorded (seen["count"]), and at each exit what
    the call returned (seen["returned"]); disturb=n adds n to it before the
    second call.  At the exit of static_test::func_cpp the count
    is recorded (seen["count after"]), func_cpp is run once more when
    `again` (seen["count again"]), then pass() is called on the object
    (left out with passes=False)."""
    counts = seen.setdefault("count", [])
    returned = seen.setdefault("returned", [])

    def entry(m):
        counts.append(m.read("static_test::count"))
        if disturb is not None and len(counts) == 2:
            m.write("static_test::count", counts[-1] + disturb)

    def done(m):
        seen["count after"] = m.read("static_test::count")
        if again:
            m.call("test5_4_test4.func_cpp()")
            seen["count again"] = m.read("static_test::count")
        if passes:
            m.call("test5_4_test4.pass()")
    m.at_entry("'static_test::call_cpp()'", entry)
    m.at_exit("'static_test::call_cpp()'", lambda m: returned.append(m.reg("eax")))
    m.at_exit("'static_test::func_cpp()'", done)


def test5_5(m, seen, writes=(), passes=True):
    """At the entry of namespace_test::func_cpp the (lvalue, value) pairs of
    `writes` are written; at its exit each name is read in its own scope
    (seen["names"]) and pass() is called on the object (left out with
    passes=False)."""
    def entry(m):
        for lvalue, value in writes:
            m.write(lvalue, value)

    def done(m):
        seen["names"] = {name: m.read(name) for name in (
            "local_fn_var", "this->class_variable", "::local_file_var_5_5",
            "::CPP_DEFLT_ARG", "this->cpp_test_util::CPP_TEST_UTIL_VAR")}
        if passes:
            m.call("test5_5_test5.pass()")
    m.at_entry("'namespace_test::func_cpp()'", entry)
    m.at_exit("'namespace_test::func_cpp()'", done)


def test5_6(m, seen, testno=None, a=None, throw_type=None):
    """At the call of exception_test::call_cpp in func_cpp the value of
    `testno` is read (seen["testno"]); in the sample_exception handler (at
    the entry of sample_exception::response) a call of test5_6_passed with
    it (or with `testno`).  a=n writes n into call_cpp's `a` after its
    initialisation, before the test on it; throw_type=T makes call_cpp
    throw its object as one of class T instead."""
    def site(m):
        seen["testno"] = m.read("testno")

    def handler(m):
        seen["handled"] = True
        m.call("test5_6_passed", seen["testno"] if testno is None else testno)

    def change_a(m):
        m.write("a", a)

    def retype(m):
        # __cxa_throw(object, type information, destructor)
        m.write("*(void **)($esp + 4)", "&'typeinfo for %s'" % throw_type)
    m.at_call_site("'exception_test::func_cpp()'", "'exception_test::call_cpp()'", site)
    m.at_entry("'sample_exception::response()'", handler)
    if a is not None:
        m.at(source_line("'exception_test::call_cpp()'", "if (a == 0)"), change_a)
    if throw_type is not None:
        m.at_call_site("'exception_test::call_cpp()'", "__cxa_throw", retype)


def test5_7(m, seen, passes=True):
    """At the exits of sample_template<int>::content() and
    sample_template<char>::content() their results are recorded
    (seen["int"], seen["char"]); at the exit of template_test::func_cpp a
    call of test5_7_passed() (left out with passes=False)."""
    def result(key, reg, mask):
        def record(m):
            seen[key] = m.reg(reg) & mask
        return record
    m.at_exit("'sample_template<int>::content()'", result("int", "eax", 0xffffffff))
    m.at_exit("'sample_template<char>::content()'", result("char", "eax", 0xff))
    if passes:
        m.at_exit("'template_test::func_cpp()'", lambda m: m.call("test5_7_passed"))


def test5_8(m, seen, name="CPP_DEFLT_ARG", writes=()):
    """At the exit of decl_test::func_cpp a call of test5_8_test8.call_cpp
    with the value of `name` as seen there (the local that hides the
    global; "::CPP_DEFLT_ARG" is the global), recorded as seen["value"].
    The (lvalue, value) pairs of `writes` are written in func_cpp once its
    local is initialised, before the checks on the three values."""
    def disturb(m):
        for lvalue, value in writes:
            m.write(lvalue, value)

    def done(m):
        seen["value"] = m.read(name)
        m.call("test5_8_test8.call_cpp(%d)" % seen["value"])
    if writes:
        m.at(source_line("'decl_test::func_cpp()'", "if (CPP_DEFLT_ARG != 8)"), disturb)
    m.at_exit("'decl_test::func_cpp()'", done)


def test5_9(m, seen, instead=None):
    """At the entry of the inherited cpp_test_util::call_cpp(int) its object
    and argument are recorded (seen["call_cpp"]) and test5_9_passed() is
    called; instead=n calls cpp_test_util::call_cpp(n) on test5_9_test9 in
    place of test5_9_passed()."""
    def entry(m):
        seen["call_cpp"] = (m.read("this"), m.read("test"))
        if instead is None:
            m.call("test5_9_passed")
        else:
            m.call("test5_9_test9.cpp_test_util::call_cpp(%d)" % instead)
    m.at_entry("'cpp_test_util::call_cpp(int)'", entry)


INSTRUMENT = {
    "test5_1": test5_1, "test5_2": test5_2, "test5_3": test5_3, "test5_4": test5_4,
    "test5_5": test5_5, "test5_6": test5_6, "test5_7": test5_7, "test5_8": test5_8,
    "test5_9": test5_9,
}

PASS_LINES = {
    "test5_1": "Passed test #1 (C++ argument pass)",
    "test5_2": None,
    "test5_3": "Passed test #3 (overload operator)",
    "test5_4": "Passed test #4 (static member)",
    "test5_5": None,
    "test5_6": "Passed test #6 (exception)",
    "test5_7": "Passed test #7 (template)",
    "test5_8": "Passed test #8 (declaration)",
    "test5_9": "Passed test #9 (derivation)",
}


def run_cases(test, cases, more=None):
    """The scenario of one row: for each (what, instrument, log, want) case
    a run of "-run <test>" instrumented by instrument(m, seen), whose "-log"
    file must hold exactly the lines `log` (or log(m), computed once the
    program has started), and whose `seen` must hold every key of the dict
    `want` with its value.  The run passes (status 0, resume log "<test>",
    "1") when the last line is "All tests passed.", else it fails (status
    255, "<test>", "0").  more(m, c), when given, runs in the same session
    afterwards, with the Checks c."""
    def session(m):
        c = Checks()
        for what, instrument, log, want in cases:
            m.start("-run", test, log=True, resumelog=True)
            if callable(log):
                log = log(m)
            seen = {}
            instrument(m, seen)
            r = m.finish()
            m.cmd("delete")
            passed = log[-1:] == ["All tests passed."]
            c.row_end(r, test, log, passed, what)
            for key, value in (want or {}).items():
                c.equal(seen.get(key), value, "%s: %s" % (what, key))
        if more:
            more(m, c)
        c.done()
    standin.scenario(session)
