"""test1_37 (instrument loops): the mutator inserts two calls of each loop
function's inc function on every entry into one of its loops.  The stand-in
finds the loops in the disassembly (natural loops of the flow graph) and
breaks on each edge into a loop's header, reading the flags to tell whether
a conditional jump takes that edge."""

import standin
import snippet_point_rows

HEADER = "**Failed** test #37 (instrument loops)"

CASES = [
    ("loops of all three functions", {}, ["Passed test #37 (instrument loops)"]),
    ("loops of test1_37_call2 only", {"funcs": ("test1_37_call2",)},
     [HEADER, "  globalVariable37_1 is 8600, should have been 11002.",
      HEADER, "  globalVariable37_3 is 550, should have been 752."]),
    # A count above the expected one fails as one below does.
    ("three calls at each entry", {"calls": 3},
     [HEADER, "  globalVariable37_1 is 12203, should have been 11002.",
      HEADER, "  globalVariable37_2 is 29, should have been 26.",
      HEADER, "  globalVariable37_3 is 853, should have been 752."]),
]

standin.scenario(lambda m: snippet_point_rows.run_cases(m, "test1_37", CASES))
