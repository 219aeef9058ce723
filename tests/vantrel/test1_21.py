"""test1_21 (findFunction in module): the mutator only looks functions up;
the row always passes."""
import program_analysis
import standin

standin.scenario(lambda m: program_analysis.run_cases(m, "test1_21", [
    ("nothing to do", {}, ["Passed test #21 (findFunction in module)"]),
]))
