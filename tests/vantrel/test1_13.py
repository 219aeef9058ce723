"""test1_13: the mutator passes test1_13_func1's five parameters to an
inserted call of test1_13_call1 at its entry, and test1_13_func2's return
value to a call of test1_13_call2 at its exit."""
import vantrel_calls as calls

calls.run_cases("test1_13", [
    ("both calls inserted", calls.test1_13,
     ["Passed test #13 (paramExpr,retExpr,nullExpr)", "All tests passed."]),
    ("no call at the exit", lambda m: calls.test1_13(m, ret_call=False),
     ["**Failed test #13 (paramExpr,retExpr,nullExpr)", "    return value wrong"]),
    ("third parameter disturbed before the call takes it",
     lambda m: calls.test1_13(m, disturb=(2, 0)),
     ["**Failed test #13 (paramExpr,retExpr,nullExpr)", "  parameter 3 is 0, not 133",
      "    passed param a3 wrong"]),
    ("first parameter disturbed before the call takes it",
     lambda m: calls.test1_13(m, disturb=(0, 0)),
     ["**Failed test #13 (paramExpr,retExpr,nullExpr)", "  parameter 1 is 0, not 131",
      "    passed param a1 wrong"]),
    # The call saw the right values: only the parameter itself is wrong.
    ("fifth parameter disturbed after the call took it",
     lambda m: calls.test1_13(m, after=(4, 0)),
     ["**Failed test #13 (paramExpr,retExpr,nullExpr)", "  parameter 5 is 0, not 135"]),
])
