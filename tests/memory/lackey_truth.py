"""Ground truth from an independent tool: valgrind's lackey traces every
load and store of the routine with its address and size.  Folded per
instruction (a repeated string instruction is one, its bytes in a row one
access), the trace must equal the stand-in's accesses, instruction by
instruction, and the tables the mutatee expects after init_test_data.

Lackey gives no operand order within an instruction (it reports cmps's
es:edi byte before the ds:esi one), so each instruction's accesses are
compared as a set; the order within one is the stand-in's, which reads it
from esi and edi.  Lackey sees no access of a prefetch and loads the
operand of a conditional move whose condition fails: the stand-in's
prefetch (count 0) must be an instruction with no traced access, and the
move that does not move one that lackey traces.  Stack addresses are
compared relative to the stack pointer at the routine's entry, since the
two runs have different stacks."""
import struct

import lackey_trace
import memory_instrumentation as instrumentation
import memory_scenarios as scenarios
import standin
from mutatee import Checks

TEST = "test_mem_5"
KIND = {"load": "L", "store": "S", "rmw": "M"}


def session(m):
    c = Checks()
    m.start("-run", TEST, log=True)
    scenarios.require_no_3dnow(m)
    seen = {}
    m.at_entry(instrumentation.ROUTINE, lambda m: seen.update(steps=instrumentation.trace(m)))

    def tables(m):
        n, ncc = m.read("accessExp"), m.read("accessExpCC")
        seen["n"] = (n, ncc)
        for name, count in (("eaExp", n), ("bcExp", n), ("eaExpCC", ncc), ("bcExpCC", ncc)):
            seen[name] = list(struct.unpack("<%dI" % count, m.mem(m.addr(name), 4 * count)))
    m.at_exit("init_test_data", tables)
    m.finish()
    steps = seen["steps"]
    divarw = m.addr("divarw")
    lk = lackey_trace.lackey(m.program, ["-run", TEST])

    def norm(address, entry):
        if divarw <= address < divarw + 174 + 512:
            return address
        return ("stack", address - entry)

    # The first access is the push of ebp after the ten nops.
    first = next(s for s in steps if s.accesses)
    entry_gdb = first.accesses[0].address + 4
    first_lk = next(s for s in lk if s.accesses)
    entry_lk = first_lk.accesses[0][1] + 4

    c.equal([hex(s.pc) for s in lk], [hex(s.pc) for s in steps],
            "the instructions executed, in order")
    for s, t in zip(steps, lk):
        mine = sorted((KIND[a.kind], norm(a.address, entry_gdb), a.size)
                      for a in s.accesses if a.kind != "prefetch")
        theirs = sorted((k, norm(a, entry_lk), n) for k, a, n in t.accesses)
        c.equal(theirs, mine, "accesses of %s at 0x%x" % (s.text, s.pc))

    # The tables: each traced access in the stand-in's order within its
    # instruction, the prefetches with their count 0.
    traced = [a for s in steps for a in s.accesses]
    n, ncc = seen["n"]
    c.equal(n, len(traced), "accessExp is the number of traced accesses")
    c.equal(seen["bcExp"], [a.size for a in traced], "bcExp: the traced byte counts")
    c.equal(seen["eaExp"], [a.address if e else 0
                                          for a, e in zip(traced, seen["eaExp"])],
            "eaExp: the traced addresses where checked")
    c.equal(sum(1 for e in seen["eaExp"] if e), n - 17,
            "eaExp: every access not on the stack is checked")
    taken = [a for a in traced if a.taken][:ncc]
    c.equal(len([a for a in traced if not a.taken]), 1, "one conditional move does not move")
    c.equal(seen["bcExpCC"], [a.size for a in taken], "bcExpCC: the counts that take place")
    c.equal(seen["eaExpCC"], [a.address if e else 0 for a, e in zip(taken, seen["eaExpCC"])],
            "eaExpCC: the addresses that take place")
    c.done()


standin.scenario(session, timeout=180)
