"""The routine's contract with its caller, watched under gdb while it runs
(single-stepped, nothing recorded): whatever its arguments it returns 3;
ebx, esi, edi and ebp come back as they went in, the stack pointer
balanced and the direction flag clear; three values stay on the x87
register stack; the conditional move that moves loads divarw[0] into ecx,
the one that does not leaves ebx alone; the probe calls run and return."""
import memory_instrumentation as instrumentation
import memory_scenarios as scenarios
import standin
from mutatee import Checks

SAVED = ("ebx", "esi", "edi", "ebp")


def session(m):
    c = Checks()
    m.start("-run", "test_mem_1", log=True)
    scenarios.require_no_3dnow(m)
    seen = {}

    def at_routine(m):
        esp = m.reg("esp")
        # Arguments the routine must not read.
        for k, value in enumerate((7, -1, 0x12345678)):
            m.write("*(int *)%d" % (esp + 4 + 4 * k), value)
        seen["in"] = {r: m.reg(r) for r in SAVED + ("esp",)}
        seen["back"] = int.from_bytes(m.mem(esp, 4), "little")
        before = {}

        def visit(m, step):
            if step.mnemonic in ("cmova", "cmove"):
                seen[step.mnemonic] = (dict(before), {r: m.reg(r) for r in ("ebx", "ecx")},
                                       int.from_bytes(m.mem(step.accesses[0].address, 4),
                                                      "little"))
            before.clear()
            before.update({r: m.reg(r) for r in ("ebx", "ecx")})
        seen["steps"] = instrumentation.trace(m, visit)
        seen["out"] = {r: m.reg(r) for r in SAVED + ("esp", "eax", "eflags", "eip")}
        seen["fstat"] = m.read("$fstat")
    m.at_entry(instrumentation.ROUTINE, at_routine)
    m.finish()

    into, out = seen["in"], seen["out"]
    c.equal(out["eax"], 3, "result")
    c.equal(out["eip"], seen["back"], "returns to its caller")
    c.equal(out["esp"], into["esp"] + 4, "stack pointer balanced")
    for r in SAVED:
        c.equal(out[r], into[r], "%s restored" % r)
    c.equal(out["eflags"] >> 10 & 1, 0, "direction flag clear")
    c.equal(8 - (seen["fstat"] >> 11 & 7), 3, "three values on the x87 stack")
    before, after, word = seen["cmova"]
    c.equal(after["ecx"], word, "cmova loads divarw[0] into ecx")
    before, after, word = seen["cmove"]
    c.equal(after["ebx"], before["ebx"], "cmove leaves ebx alone")
    calls = [s.text.split("<")[-1].rstrip(">") for s in seen["steps"] if s.mnemonic == "call"]
    c.equal(calls, ["ia32features"] * 3 + ["amd_features"], "the probe calls")
    c.equal(sum(len(s.accesses) for s in seen["steps"]), 91, "91 accesses")
    c.done()


standin.scenario(session)
