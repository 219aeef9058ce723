"""test1_21 (findFunction in module): the mutator only looks functions up;
the row always passes."""
import standin
import vantrel_access as access

standin.scenario(lambda m: access.run_cases(m, "test1_21", [
    ("nothing to do", {}, ["Passed test #21 (findFunction in module)"]),
]))
