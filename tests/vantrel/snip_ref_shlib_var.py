"""snip_ref_shlib_var: the mutator's snippets fill the gv_srsv variables
from a shared library's variables by the time srsv1 has run; the row checks
five of them in order and reports the first mismatch with every value."""
import standin
from shlib_param_rows import PASS_TEXT, run_cases


def failed(code, v1="5", v2="5", v3="e", v4="0x5", v5="550000.000000"):
    return ("Failed snip_ref_shlib_var test with code %d\n\tgv_srsv1 = %s\n\tgv_srsv2 = %s\n"
            "\tgv_srsv3 = %s\n\tgv_srsv4 = %s\n\tgv_srsv5 = %s\n" % (code, v1, v2, v3, v4, v5))


CASES = [
    ("every variable copied", {}, PASS_TEXT["snip_ref_shlib_var"], True),
    ("first four right, gv_srsv5 at 550000.5", {"values": {"gv_srsv5": "550000.5"}},
     failed(5, v5="550000.500000"), False),
    ("gv_srsv5 not a number", {"values": {"gv_srsv5": (0x7fc00000).to_bytes(4, "little")}},
     failed(5, v5="nan"), False),
    ("the character wrong, the later ones still shown",
     {"values": {"gv_srsv3": "'f'", "gv_srsv4": "(volatile char *)0"}},
     failed(3, v3="f", v4="(nil)"), False),
    # Each of the others wrong alone.
    ("gv_srsv2 wrong alone", {"values": {"gv_srsv2": "6"}}, failed(2, v2="6"), False),
    ("gv_srsv4 wrong alone", {"values": {"gv_srsv4": "(volatile char *)6"}},
     failed(4, v4="0x6"), False),
    ("nothing copied", {"values": {name: "0" for name in
                                   ("gv_srsv1", "gv_srsv2", "gv_srsv3", "gv_srsv4", "gv_srsv5")}},
     failed(1, "0", "0", "\0", "(nil)", "0.000000"), False),
]

standin.scenario(lambda m: run_cases(m, "snip_ref_shlib_var", CASES))
