"""test_relocations: func_relocations_mutatee makes each of its library
calls through the dynamic linker and references the two variables of
libtestA.so, so the program holds one relocation per name (a jump slot per
function; the variables copied into a fixed-address program, reached
through the global offset table by position-independent code).  The row
writes its welcome line.  Called with /blaarch absent, the function uses
no stream that did not open and returns."""
import os

import program_file
import symtab_rows

CALLS = ["putchar", "fputc", "snprintf", "fopen", "fwrite", "fread", "fclose", "stat",
         "lstat", "fstat", "printf", "relocation_test_function1", "relocation_test_function2",
         "printf"]
VARIABLES = ["relocation_test_variable1", "relocation_test_variable2"]
THUNK = "__x86.get_pc_thunk"


def called(m, func):
    """The names of the functions func calls, in address order."""
    out = []
    for _, mnemonic, operands in m.instructions(func):
        if mnemonic.startswith("call"):
            name = operands.split("<", 1)[-1].split(">")[0].split("@")[0]
            if not name.startswith(THUNK):
                out.append(name)
    return out


def relocs(m, c):
    pic = "_pic" in os.path.basename(m.program)
    c.equal(called(m, "func_relocations_mutatee"), CALLS, "the library calls in order")
    table = program_file.relocations(m.program)
    for name in set(CALLS):
        c.equal(table.get(name), {"R_386_JUMP_SLOT"}, "%s: a jump-slot relocation" % name)
    for name in VARIABLES:
        c.equal(table.get(name), {"R_386_GLOB_DAT"} if pic else {"R_386_COPY"},
                "%s: a %s relocation" % (name, "GOT" if pic else "copy"))
    # The function loads each variable: from its copy at a fixed address, or
    # from its global-offset-table slot (relative to the table in ebx).
    operands = [o for _, _, o in m.instructions("func_relocations_mutatee")]
    slots = {name: a for a, (kind, name) in table[None].items() if kind == "R_386_GLOB_DAT"}
    got = program_file.Elf(m.program).span("_GLOBAL_OFFSET_TABLE_")[0]
    for name in VARIABLES:
        if pic:
            ref = "%s0x%x(%%ebx)" % ("-" if slots[name] < got else "", abs(slots[name] - got))
        else:
            ref = "0x%x" % m.addr(name)
        c.check(any(o.startswith(ref + ",") for o in operands), "%s loaded (%s)" % (name, ref),
                operands)
    c.check(not os.path.exists("/blaarch"), "/blaarch is absent for the call below")


symtab_rows.scenario(
    "test_relocations",
    symbols_=[("func_relocations_mutatee", "void (void)", "T", "v", None),
              ("relocation_test_variable1", "int", None, None, None),
              ("relocation_test_variable2", "int", None, None, None)],
    frames=[("func_relocations_mutatee", [],
             [("r1", "int"), ("r2", "int"), ("buf", "char [10]"), ("f", "FILE *"),
              ("statbuf", "struct stat")])],
    static=relocs,
    calls=[("func_relocations_mutatee", (), None)],
    stdout="a1, 2\n2, 4\n",
    stderr="awelcome to test_relocations_mutatee\n")
