"""test1_23 (local variables): at the call of test1_23_call2 the mutator
writes locals of test1_23_call1, and the globals that its locals of the
same names shadow; a write to the wrong one of two same-named variables
fails both checks that involve it."""
import standin
import vantrel_access as access

HEADER = "**Failed** test test1_23 (local variables)"

standin.scenario(lambda m: access.run_cases(m, "test1_23", [
    ("locals and shadowed global written", {}, ["Passed test #23 (local variables)"]),
    ("the global written instead of the local", {"shadowed": "global"},
     [HEADER, "  globalShadowVariable23_1 = 2300012, not 2300010",
      HEADER, "  test1_23_shadowVariable1 = 2300011, not 2300012"]),
]))
