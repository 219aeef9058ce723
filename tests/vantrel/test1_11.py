"""test1_11 (snippets at entry, exit, call): the mutator inserts
test1_11_call1 at test1_11_func1's entry, call2 before its call of func2,
call3 after that call and call4, which judges, at its exit."""

import standin
import snippet_point_rows

HEADER = "**Failed test #11 (snippets at entry,exit,call)"

CASES = [
    ("four points", {}, ["Passed test #11 (snippets at entry,exit,call)"]),
    # The entry call put after the first assignment sees position 1.
    ("entry call before the call site", {"points": {"test1_11_call1": "before"}},
     [HEADER, "    entry snippet not called at the correct time"]),
    ("pre- and post-call calls swapped",
     {"points": {"test1_11_call2": "after", "test1_11_call3": "before"}},
     [HEADER, "    pre call snippet not called at the correct time",
      "    post call snippet not called at the correct time"]),
    # One call out of its place at a time: each flag is judged alone.
    ("pre-call call at the entry", {"points": {"test1_11_call2": "entry"}},
     [HEADER, "    pre call snippet not called at the correct time"]),
    ("post-call call before the call site", {"points": {"test1_11_call3": "before"}},
     [HEADER, "    post call snippet not called at the correct time"]),
    # After its point, as well as before it.
    ("post-call call at the exit", {"points": {"test1_11_call3": "exit"}},
     [HEADER, "    post call snippet not called at the correct time"]),
    # The judge after the call site runs after call3 there and sees position 2.
    ("exit call after the call site", {"points": {"test1_11_call4": "after"}},
     [HEADER, "    exit snippet not called at the correct time"]),
    # The judge still runs at the entry, where only the entry flag holds.
    ("exit call at the entry", {"points": {"test1_11_call4": "entry"}},
     [HEADER, "    pre call snippet not called at the correct time",
      "    post call snippet not called at the correct time",
      "    exit snippet not called at the correct time"]),
]

standin.scenario(lambda m: snippet_point_rows.run_cases(m, "test1_11", CASES))
