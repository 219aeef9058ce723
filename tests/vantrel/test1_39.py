"""test1_39 (regex function search): the mutator finds test1_39_func1 by a
regular expression and writes the flag; a search that finds nothing
fails silently."""
import program_analysis
import standin

standin.scenario(lambda m: program_analysis.run_cases(m, "test1_39", [
    ("function found", {}, ["Passed test #39 (regex function search)"]),
    ("nothing found", {"pattern": "^test1_39_nosuch"}, []),
]))
