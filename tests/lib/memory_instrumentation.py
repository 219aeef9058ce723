"""The stand-in's memory-access instrumentation, played with gdb.

The mutator instruments every memory access of the routine `loadsnstores`
with calls of the memory-access callbacks.  The stand-in does the same by
single-stepping the routine: before each instruction it reads the live
registers, decodes the instruction's memory operands (access_decoder, from
gdb's Intel-syntax disassembly) into accesses, steps it, and calls the
test's callbacks for them as the inserted code would.  The probe calls
inside the routine are stepped over: their own stack traffic is not the
routine's.

    trace(m, visit=None, probes=None)   at a stop at the routine's entry:
        step it to its return; a list of Step.  visit(m, step) runs after
        each instruction; probes maps a probe's name to f(eax) -> eax, the
        value the routine sees returned (only ever clear feature bits: the
        routine faults on a block the processor lacks)
    instrument(m, test, **faults)       breakpoint at the routine that
        traces it and makes `test`'s callback calls (RECORDS, calls); faults:
        skip=k leaves out the k-th record (0 first), wrong=(k, delta) adds
        delta to the k-th record's address or count (a list of such pairs:
        to each of those records), extra=True records the
        non-moving conditional moves as well, more=n records the last
        instruction n times more, twice=k makes the k-th record twice,
        name=False passes no instruction name
    fake_results(m, caller, probe, f)   the calls of probe in caller return
        f(eax) instead
    instruction_at(pc)                  (disassembly text, length) there
"""

import re

import standin
from access_decoder import decode

try:
    import gdb
except ImportError:
    gdb = None

ROUTINE = "loadsnstores"
REGS = ("eax", "ebx", "ecx", "edx", "esi", "edi", "ebp", "esp", "eflags")


class Step:
    """One executed instruction: pc, mnemonic (without a repeat prefix),
    text (the disassembly) and its accesses in order."""

    def __init__(self, pc, mnemonic, text, accesses):
        self.pc = pc
        self.mnemonic = mnemonic
        self.text = text
        self.accesses = accesses

    def reads(self):
        return any(a.kind in ("load", "rmw") for a in self.accesses)

    def writes(self):
        return any(a.kind in ("store", "rmw") for a in self.accesses)

    def prefetches(self):
        return any(a.kind == "prefetch" for a in self.accesses)

    def __repr__(self):
        return "Step(0x%x %s %r)" % (self.pc, self.text, self.accesses)


def _regs(m):
    return {r: m.reg(r) for r in REGS}


def instruction_at(pc):
    """(text, length) of the instruction at pc."""
    insn = gdb.selected_frame().architecture().disassemble(pc)[0]
    return insn["asm"], insn["length"]


def _step_over_call(m, back):
    """Step through a called function until it has returned to `back`."""
    while m.reg("eip") != back:
        stop = m.stepi()
        if stop.kind in ("exited", "signal"):
            raise standin.StandinError("the probe did not return: %r" % stop)


def trace(m, visit=None, probes=None):
    """Step the routine from its entry (the selected thread stopped there)
    to its return; the list of Step (see the module's docstring)."""
    m.cmd("set disassembly-flavor intel")
    steps = []
    while True:
        pc = m.reg("eip")
        text, length = instruction_at(pc)
        regs = _regs(m)
        mnemonic, repeated, accesses = decode(text, regs)
        stop = m.stepi()
        if stop.kind in ("exited", "signal"):
            raise standin.StandinError("the routine ended at %s: %r" % (text, stop))
        if mnemonic == "call":
            _step_over_call(m, pc + length)
            callee = re.search(r"<([^>+]+)>", text)
            f = (probes or {}).get(callee.group(1) if callee else None)
            if f is not None:
                m.set_reg("eax", f(m.reg("eax")) & 0xffffffff)
        if repeated:
            # One step is one repetition: go on until the instruction is done.
            while m.reg("eip") == pc:
                m.stepi()
            reps = (regs["ecx"] - m.reg("ecx")) & 0xffffffff
            for a in accesses:
                a.size *= reps
        step = Step(pc, mnemonic, text, accesses)
        steps.append(step)
        if visit:
            visit(m, step)
        if mnemonic == "ret":
            # Probe calls are stepped over, so this is the routine's own.
            return steps


# What each test's inserted code calls: once per instruction that reads,
# writes or prefetches ("instruction"), or once per access ("access"), or
# once per access that takes place ("taken"), with the access's address or
# byte count as argument when the callback takes one.
RECORDS = {
    "test_mem_1": ("instruction", "countLoad", Step.reads),
    "test_mem_2": ("instruction", "countStore", Step.writes),
    "test_mem_3": ("instruction", "countPrefetch", Step.prefetches),
    "test_mem_4": ("access", "countAccess", None),
    "test_mem_5": ("access", "listEffAddr", "address"),
    "test_mem_6": ("access", "listByteCnt", "size"),
    "test_mem_7": ("taken", "listEffAddrCC", "address"),
    "test_mem_8": ("taken", "listByteCntCC", "size"),
}


def calls(test, step, extra=False):
    """(callback, value or None) of each call that test's instrumentation
    makes for one executed instruction; extra=True also records the
    accesses that do not take place."""
    per, func, what = RECORDS[test]
    if per == "instruction":
        return [(func, None)] if what(step) else []
    out = []
    for a in step.accesses:
        if per == "taken" and not a.taken and not extra:
            continue
        out.append((func, getattr(a, what) if what else None))
    return out


def instrument(m, test, skip=None, wrong=None, extra=False, name=True, probes=None,
               more=0, done=None, twice=None):
    """Instrument the routine for `test` (see the module's docstring);
    done(steps) runs once the routine has returned."""
    count = [0]
    wrongs = dict([wrong] if isinstance(wrong, tuple) else wrong or [])

    def visit(m, step):
        for func, value in calls(test, step, extra):
            k = count[0]
            count[0] += 1
            if k == skip:
                continue
            if value is None:
                for _ in range(2 if k == twice else 1):
                    m.call(func)
                continue
            value += wrongs.get(k, 0)
            label = '"%s"' % step.mnemonic if name else "(const char *)0"
            arg = "(void *)%d" % value if func.startswith("listEff") else "%du" % value
            m.call("%s(%s, %s)" % (func, label, arg))

    def at_routine(m):
        steps = trace(m, visit, probes)
        for _ in range(more):
            visit(m, steps[-1])
        if done:
            done(steps)
    m.at_entry(ROUTINE, at_routine)


def fake_results(m, caller, probe, f):
    """Each call of probe in caller returns f(eax) instead of eax."""
    def after(m):
        m.set_reg("eax", f(m.reg("eax")) & 0xffffffff)
    for _, back in m.call_sites(caller, probe):
        m.at_address(back, after)
