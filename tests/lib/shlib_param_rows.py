"""The mutator's side of the shared-library-variable and parameter rows of
vantrel_group_test (snip_ref_shlib_var, snip_change_shlib_var,
test_write_param), played by the stand-in, and the runner of their
scenarios.

The mutator's snippets copy variables of a shared library of its own into
the program's; the stand-in has no such library, so it writes the values
those variables hold.  Each row's function takes keywords for the faulty
variants the scenarios use; the defaults are what the mutator does."""

from mutatee import Checks

# What the library's variables hold: gv_srsv1 .. gv_srsv5 must end up so.
SRSV = {"gv_srsv1": "5", "gv_srsv2": "5", "gv_srsv3": "'e'",
        "gv_srsv4": "(volatile char *)5", "gv_srsv5": "550000.0", "gv_srsv6": "5.5"}


def snip_ref_shlib_var(m, values=None):
    """At srsv1's exit, the library's values into the gv_srsv variables;
    values: {variable: gdb expression, or bytes to store} overriding some of
    them."""
    def snippet(m):
        for name, value in dict(SRSV, **(values or {})).items():
            if isinstance(value, bytes):
                m.poke(m.addr(name), value)
            else:
                m.write(name, value)
    m.at_exit("srsv1", snippet)


def snip_change_shlib_var(m, value=1):
    """At scsv1's entry the library's variable is changed to 1 and copied
    into gv_scsv1."""
    m.at_entry("scsv1", lambda m: m.write("gv_scsv1", value))


def _params(m, base):
    """Write the eight long parameters of the call at hand to base+1 ..
    base+8 (at the first instruction: one word above the return address)."""
    for k, value in enumerate(base):
        if value is not None:
            m.write("*(long *)%d" % (m.reg("esp") + 4 + 4 * k), value)


def test_write_param(m, call1=range(1, 9), call2=range(11, 19), call3=20, call4=30,
                     func=None):
    """The parameters of test_write_param_call1 and _call2 rewritten at their
    entries, the results of _call3 and _call4 (and, when func is given,
    test_write_param_func's own) replaced at their exits; a None parameter
    or result is left alone."""
    m.at_entry("test_write_param_call1", lambda m: _params(m, list(call1)))
    m.at_entry("test_write_param_call2", lambda m: _params(m, list(call2)))
    for name, result in (("test_write_param_call3", call3), ("test_write_param_call4", call4),
                         ("test_write_param_func", func)):
        if result is not None:
            m.at_exit(name, lambda m, result=result: m.set_reg("eax", result & 0xffffffff))


INSTRUMENT = {"snip_ref_shlib_var": snip_ref_shlib_var,
              "snip_change_shlib_var": snip_change_shlib_var,
              "test_write_param": test_write_param}

# The row's own text when it passes ("" for a row that logs none).
PASS_TEXT = {"snip_ref_shlib_var": "Passed snip_ref_shlib_var test\n",
             "snip_change_shlib_var": "Passed snip_change_shlib_var test\n",
             "test_write_param": ""}


def run_cases(m, test, cases):
    """One session per case (what, keywords of the row's function, the whole
    log text, passed): "-run test" with that instrumentation; the log must
    be exactly that text (a pass also ends in "All tests passed.\\n"), the
    resume log the name and the verdict, the status 0 or 255."""
    c = Checks()
    for what, keywords, text, passed in cases:
        m.cmd("delete")
        m.start("-run", test, log=True, resumelog=True)
        INSTRUMENT[test](m, **keywords)
        r = m.finish()
        c.equal(r.log, text + ("All tests passed.\n" if passed else ""), "%s: log" % what)
        c.equal(r.resume, [test, "1" if passed else "0"], "%s: resume log" % what)
        c.equal(r.status, 0 if passed else 255, "%s: exit status" % what)
    c.done()
