"""snip_change_shlib_var: the mutator's snippet at scsv1 changes a shared
library's variable and copies it into gv_scsv1, which must then be 1."""
import standin
from shlib_param_rows import PASS_TEXT, run_cases

CASES = [
    ("variable changed", {}, PASS_TEXT["snip_change_shlib_var"], True),
    ("variable changed to 2", {"value": 2}, "Failed snip_change_shlib_var test\n", False),
]

standin.scenario(lambda m: run_cases(m, "snip_change_shlib_var", CASES))
