"""test1_35 (function relocation): the assembly function test1_35_call1
holds the target of a jump from call35_2, so the mutator must relocate it
to instrument its entry and exit, and only that instrumentation makes its
result 35.  gdb cannot relocate code: the stand-in gives the result at the
function's return, and the scenario checks what the relocation relies on:
the unit's exact bytes, its symbols (sizes, the two untyped local labels,
no gap between the functions), the stack note, and that the never-taken
jump and the dead block never run."""
import subprocess

import relocation_call_sites
import standin
import symbols
from mutatee import Checks

FAIL = ["**Failed** test #35 (function relocation)"]
TOTAL = "    total = %d, should be 35."
LOOK = "    Take a look at the call to call35_2."

CALL35_2 = bytes.fromhex("55 89e5 83fc00 7502 eb0a c9 c3")


def call35_1(rel):
    """test1_35_call1's bytes; rel(k) is the rel32 of its k-th call."""
    return b"".join([
        bytes.fromhex("55 89e5 9090909090 83ec18 c745fc01000000 c745f801000000"
                      "c745f400000000 c745f002000000 e8"), rel(0),
        bytes.fromhex("8b45fc 0faf45f8 8945f4 e8"), rel(1), b"\xe8", rel(2),
        bytes.fromhex("8b55f0 89d0 eb05 83ec18 6690 c9 c3")])


def symbols_of(program):
    """{name: (value, size, type, bind)} of the full symbol table."""
    out = subprocess.run(["readelf", "-sW", program], capture_output=True, text=True,
                         check=True).stdout
    table = {}
    for line in out.splitlines():
        parts = line.split()
        if len(parts) >= 8 and parts[0].endswith(":") and parts[1] != "Value":
            table.setdefault(parts[7], (int(parts[1], 16), int(parts[2]), parts[3], parts[4]))
    return table


def session(m):
    c = Checks()
    symbols.check(m, c, [("test1_35_mutatee", "int (void)", "T", None, None)])
    syms = symbols_of(m.program)
    c.equal(syms.get("call35_2", (0,))[1:], (12, "FUNC", "GLOBAL"), "call35_2's symbol")
    c.equal(syms.get("test1_35_call1", (0,))[1:], (78, "FUNC", "GLOBAL"), "test1_35_call1's symbol")
    base = syms.get("test1_35_call1", (0,))[0]
    c.equal(syms.get("call35_2", (0,))[0] + 12, base, "no gap between the two functions")
    c.equal(syms.get(".ForceRelocation"), (base + 8, 0, "NOTYPE", "LOCAL"), ".ForceRelocation")
    c.equal(syms.get(".CauseProblemsIfExecuted"), (base + 71, 0, "NOTYPE", "LOCAL"),
            ".CauseProblemsIfExecuted")
    notes = subprocess.run(["readelf", "-lW", m.program], capture_output=True, text=True,
                           check=True).stdout
    stack = [l.split() for l in notes.splitlines() if "GNU_STACK" in l]
    c.check(stack and stack[0][-2] == "RW", "the stack is not executable", stack)

    relocation_call_sites.run_cases(m, "test1_35", [
        ("entry and exit instrumented", {}, ["Passed test #35 (function relocation)"]),
        ("no instrumentation", {"result": None},
         FAIL + [TOTAL % 2, "    Exit instrumentation did not work."]),
        ("result 1", {"result": 1}, FAIL + [TOTAL % 1, "    Entry instrumentation did not work."]),
        ("result 0", {"result": 0}, FAIL + [TOTAL % 0, LOOK]),
        ("result 36", {"result": 36}, FAIL + [TOTAL % 36, LOOK]),
    ], c, passes_first=True)

    # The bytes as the program holds them, and what runs of them.
    m.cmd("delete")
    m.start("-run", "test1_35")
    start = m.addr("call35_2")
    sites = [base + 39, base + 54, base + 59]
    rel = lambda k: ((start - (sites[k] + 5)) & 0xffffffff).to_bytes(4, "little")
    c.equal(m.mem(start, 12 + 78).hex(), (CALL35_2 + call35_1(rel)).hex(), "the unit's bytes")
    hits = {"call35_2": 0, "ret": 0, "jump": 0, "dead": 0}

    def count(what):
        def hit(m):
            hits[what] += 1
        return hit
    m.at_address(start, count("call35_2"))
    m.at_address(start + 11, count("ret"))
    m.at_address(start + 8, count("jump"))
    m.at_address(base + 71, count("dead"))
    m.finish()
    c.equal(hits, {"call35_2": 3, "ret": 3, "jump": 0, "dead": 0},
            "call35_2 runs and returns three times; the jump and the dead block never run")
    c.done()


standin.scenario(session)
