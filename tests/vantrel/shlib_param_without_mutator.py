"""The shared-library-variable and parameter rows run without a mutator:
nothing fills, changes or rewrites anything, so each fails with its whole
report (test_write_param's last line has no newline)."""
import sys

from mutatee import Checks, run

PROG = sys.argv[1]

LOGS = {
    "snip_ref_shlib_var": "Failed snip_ref_shlib_var test with code 1\n\tgv_srsv1 = 0\n"
                          "\tgv_srsv2 = 0\n\tgv_srsv3 = \0\n\tgv_srsv4 = (nil)\n"
                          "\tgv_srsv5 = 0.000000\n",
    "snip_change_shlib_var": "Failed snip_change_shlib_var test\n",
    "test_write_param": "".join("parameter p%d is incorrect in call%d\n" % (k, c)
                                for c in (1, 2) for k in range(1, 9))
                        + "Return value for call3 was incorrect\n"
                          "Return value for call4 was incorrect\ntest_write_param failed",
}

c = Checks()
for test, log in LOGS.items():
    r = run(PROG, ["-run", test], log=True, resumelog=True)
    c.equal(r.status, 255, "%s: exit status" % test)
    c.equal(r.log, log, "%s: log" % test)
    c.equal(r.resume, [test, "0"], "%s: resume log" % test)
c.done()
