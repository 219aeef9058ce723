"""Every row of the group, instrumented in one session and run with
"-runall": each passes, the rows run in the group's fixed order, and the
run ends with "All tests passed." and status 0."""
import replace_access_analysis_rows
import shlib_param_rows
import standin
import snippet_point_rows
import vantrel_calls
import vantrel_flags
from mutatee import Checks

# The group's fixed row order, as the mutator expects it in the resume log.
ORDER = ["test1_7", "snip_ref_shlib_var", "test1_5", "test1_4", "test1_3", "test1_2",
         "test1_1", "test1_6", "test1_9", "test1_8", "test2_5", "test2_7",
         "snip_change_shlib_var", "test1_13", "test1_32", "test1_28", "test1_26", "test1_27",
         "test1_24", "test1_25", "test1_22", "test1_23", "test1_20", "test1_21", "test1_39",
         "test_write_param", "test1_38", "test1_10", "test1_31", "test1_30", "test1_33",
         "test1_18", "test1_34", "test1_37", "test1_36", "test2_12", "test2_13", "test1_11",
         "test2_11", "test1_17", "test1_16"]

INSTRUMENT = dict(vantrel_calls.INSTRUMENT, **snippet_point_rows.INSTRUMENT,
                  **replace_access_analysis_rows.INSTRUMENT,
                  **shlib_param_rows.INSTRUMENT, **vantrel_flags.INSTRUMENT)
# The line each row logs when it passes (None: a row that logs none).
PASS_LINES = dict(vantrel_calls.PASS_LINES, **snippet_point_rows.PASS_LINES,
                  **vantrel_flags.PASS_LINES, **replace_access_analysis_rows.PASS_LINES,
                  **{row: text.rstrip("\n") or None
                     for row, text in shlib_param_rows.PASS_TEXT.items()})


def table(m):
    """The names of the program's rows, in table order."""
    return [m.string("mutatee_funcs[%d].testname" % i) for i in range(m.read("max_tests"))]


def session(m):
    c = Checks()
    m.start("-runall", log=True, resumelog=True)
    rows = table(m)
    c.equal(rows, ORDER, "every row, in the group's fixed order")
    c.equal(sorted(INSTRUMENT), sorted(rows), "every row has its instrumentation")
    for row in rows:
        INSTRUMENT[row](m)
    r = m.finish()
    c.equal(r.status, 0, "exit status")
    c.equal(r.resume, [x for row in rows for x in (row, "1")], "resume log in table order")
    log = r.log or ""
    lines = [PASS_LINES[row] for row in rows if PASS_LINES[row]]
    at = [log.find(line + "\n") for line in lines]
    c.check(-1 not in at, "a pass line for every row that logs one", log)
    c.check(at == sorted(at), "pass lines in table order", log)
    c.check(log.endswith("All tests passed.\n"), "ends with All tests passed.", log)
    c.check("Failed" not in log and "incorrect" not in log, "no failure line", log)
    c.done()


standin.scenario(session)
