"""test1_10 (insert snippet order): the mutator inserts calls of
test1_10_call1, call2 and call3 at test1_10_func1's entry; they must run in
the order of insertion."""

import standin
import snippet_point_rows

HEADER = "** Failed test #10 (insert snippet order)"
C1, C2, C3 = "test1_10_call1", "test1_10_call2", "test1_10_call3"

CASES = [
    ("inserted order", {}, ["Passed test #10 (insert snippet order)"]),
    # A call past its turn changes nothing either (call3's turn is the last).
    ("call2 and call1 again after their turns", {"order": (C1, C2, C3, C2, C1)},
     ["Passed test #10 (insert snippet order)"]),
    # call2 out of its turn changes nothing, call1 takes its turn, and
    # call3 then finds the counter at 1.
    ("call2 first", {"order": (C2, C1, C3)},
     [HEADER, "    test1_10_call2 was not called second", "    test1_10_call3 was not called third"]),
    ("call3 missing", {"order": (C1, C2)}, [HEADER, "    test1_10_call3 was not called third"]),
    # Every flag set but the counter not 3: the header alone.
    ("counter overwritten", {"writes": [("'test1_10_mutatee.c'::globalVariable10_4", 4)]}, [HEADER]),
] + [
    # One call's flag lost, all else right: each flag is judged alone.
    ("%s's flag cleared" % call,
     {"writes": [("'test1_10_mutatee.c'::globalVariable10_%d" % n, 0)]}, [HEADER, "    %s was not called %s" % (call, turn)])
    for n, call, turn in ((1, C1, "first"), (2, C2, "second"), (3, C3, "third"))
]

standin.scenario(lambda m: snippet_point_rows.run_cases(m, "test1_10", CASES))
