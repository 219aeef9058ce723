"""The C++ group without a mutator: nothing calls the functions that report
success, so every row fails, each with exactly its own lines (test5_2 to
test5_7 with none); and all nine with "-runall" keep the group's row order
in the resume log, log the same lines in that order and end with status
255.  Each row's label is its test's name."""
import sys

from mutatee import Checks, run

PROG = sys.argv[1]

LOGS = {
    "test5_3": [], "test5_2": [],
    "test5_1": ["**Failed** test #1 (C++ argument pass)",
                "    Default argument value is not changed"],
    "test5_7": [], "test5_6": [], "test5_5": [], "test5_4": [],
    "test5_9": ["**Failed** test5_9 (derivation)", "    Instrumentation not called?"],
    "test5_8": ["**Failed test #8 (declaration)", "    Instrumentation not called"],
}
ROWS = ["test5_3", "test5_2", "test5_1", "test5_7", "test5_6", "test5_5", "test5_4",
        "test5_9", "test5_8"]

c = Checks()
for test, log in LOGS.items():
    r = run(PROG, ["-run", test], log=True, resumelog=True)
    c.equal(r.status, 255, "%s: exit status" % test)
    c.equal((r.log or "").split("\n")[:-1], log, "%s: log" % test)
    c.equal(r.resume, [test, "0"], "%s: resume log" % test)
    c.equal(r.stdout, "", "%s: nothing on standard output" % test)

r = run(PROG, ["-runall"], log=True, resumelog=True)
c.equal(r.status, 255, "-runall: exit status")
c.equal(r.resume, [x for t in ROWS for x in (t, "0")], "-runall: resume log in row order")
c.equal((r.log or "").split("\n")[:-1], [line for t in ROWS for line in LOGS[t]],
        "-runall: log in row order")

# Each row's label is its test's name.
r = run(PROG, ["-runall", "-print-labels"])
c.equal(r.stdout.split("\n")[:-1], ROWS, "-print-labels: the labels in row order")

# Without "-log" the failure lines go to the error stream.
r = run(PROG, ["-run", "test5_8,test5_1"])
c.equal(r.stderr.split("\n")[:-1], LOGS["test5_1"] + LOGS["test5_8"],
        "standard streams: failures on the error stream, in row order")
c.done()
