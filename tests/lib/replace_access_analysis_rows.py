"""The rows of vantrel_group_test that relocation_call_sites,
variable_access and program_analysis instrument (replacement, variable
access and analysis), in the group's order: GROUP_ROWS, and INSTRUMENT
and PASS_LINES for those rows, taken from the module that holds each."""

import program_analysis
import relocation_call_sites
import variable_access

# The group's rows of these modules, in the group's order.
GROUP_ROWS = ["test1_28", "test1_26", "test1_27", "test1_24", "test1_22", "test1_23",
              "test1_21", "test1_39", "test1_38", "test1_30", "test1_33", "test1_18",
              "test1_34"]

_MODULES = (variable_access, relocation_call_sites, program_analysis)
_OWNER = {row: rows for rows in _MODULES for row in rows.INSTRUMENT if row in GROUP_ROWS}

INSTRUMENT = {row: _OWNER[row].INSTRUMENT[row] for row in GROUP_ROWS}
PASS_LINES = {row: _OWNER[row].PASS_LINES[row] for row in GROUP_ROWS}
