"""Memory-access instrumentation played with gdb, and lackey's trace of it.

The mutator instruments every memory access of the routine `loadsnstores`
with calls of the memory-access callbacks.  The stand-in does the same by
single-stepping the routine: before each instruction it reads the live
registers, decodes the instruction's memory operands (gdb's Intel-syntax
disassembly) into accesses (kind, effective address, byte count), steps it,
and calls the test's callbacks for them as the inserted code would.  The
probe calls inside the routine are stepped over: their own stack traffic is
not the routine's.

    trace(m, visit=None, probes=None)   at a stop at the routine's entry:
        step it to its return; a list of Step.  visit(m, step) runs after
        each instruction; probes maps a probe's name to f(eax) -> eax, the
        value the routine sees returned (only ever clear feature bits: the
        routine faults on a block the processor lacks)
    instrument(m, test, **faults)       breakpoint at the routine that
        traces it and makes `test`'s callback calls (RECORDS, calls); faults:
        skip=k leaves out the k-th record (0 first), wrong=(k, delta) adds
        delta to the k-th record's address or count, extra=True records the
        non-moving conditional moves as well, more=n records the last
        instruction n times more, name=False passes no instruction name
    fake_results(m, caller, probe, f)   the calls of probe in caller return
        f(eax) instead
    instruction_at(pc)                  (disassembly text, length) there
    lackey(program, args, routine)      the routine's accesses as lackey
        traces them, folded per instruction: a list of LackeyStep

Byte counts follow the routine's own rules: a string instruction with two
memory operands is two accesses (cmps: ds:esi then es:edi; movs: es:edi
then ds:esi), a repeated one counts element size times the repetitions
performed, a prefetch counts 0, a call, push, pop, leave and ret 4.
"""

import os
import re
import subprocess

import standin

try:
    import gdb
except ImportError:
    gdb = None

ROUTINE = "loadsnstores"

SIZES = {"BYTE": 1, "WORD": 2, "DWORD": 4, "QWORD": 8, "MMWORD": 8, "TBYTE": 10,
         "XMMWORD": 16}
REG_SIZES = {"al": 1, "ax": 2, "eax": 4}
# Memory operands whose size the disassembly does not spell out.
IMPLIED_SIZES = {"fnstenv": 28, "fldenv": 28, "fstenv": 28}

# "DWORD PTR [ebx+ecx*4+0x4]", "BYTE PTR es:[edi]", "ds:0x804d0a0"; an
# absolute address always carries its segment, a plain number is immediate.
_MEM = re.compile(r"(?:(\w+) PTR )?(?:([c-gs]s):)?(?:\[([^\]]*)\]|(?<=s:)(0x[0-9a-f]+))")

# Instructions that only write their memory destination; the others that
# name memory first read and write it (read-modify-write), except those
# that only read it.
_STORE_ONLY = {"mov", "movd", "movq", "movntq", "movaps", "movapd", "movups", "movupd",
               "movntps", "movntpd", "movdqa", "movdqu", "fst", "fstp", "fist", "fistp",
               "fnstcw", "fstcw", "fnstenv", "fstenv", "fnsave"}
_READ_ONLY = {"cmp", "test", "fld", "fild", "fldcw", "fldenv", "mul", "imul", "div", "idiv",
              "bt"}
_STACK = {"push": ("store", -4), "call": ("store", -4), "pop": ("load", 0),
          "ret": ("load", 0)}
# String instructions: their accesses in order, (kind, segment:register).
_STRINGS = {"stos": [("store", "edi")], "scas": [("load", "edi")],
            "lods": [("load", "esi")], "cmps": [("load", "esi"), ("load", "edi")],
            "movs": [("store", "edi"), ("load", "esi")]}
_FLAGS = {"c": 0, "p": 2, "z": 6, "s": 7, "o": 11}
_CONDITIONS = {
    "o": lambda f: f["o"], "no": lambda f: not f["o"], "b": lambda f: f["c"],
    "c": lambda f: f["c"], "nae": lambda f: f["c"], "ae": lambda f: not f["c"],
    "nb": lambda f: not f["c"], "nc": lambda f: not f["c"], "e": lambda f: f["z"],
    "z": lambda f: f["z"], "ne": lambda f: not f["z"], "nz": lambda f: not f["z"],
    "be": lambda f: f["c"] or f["z"], "na": lambda f: f["c"] or f["z"],
    "a": lambda f: not f["c"] and not f["z"], "nbe": lambda f: not f["c"] and not f["z"],
    "s": lambda f: f["s"], "ns": lambda f: not f["s"], "p": lambda f: f["p"],
    "pe": lambda f: f["p"], "np": lambda f: not f["p"], "po": lambda f: not f["p"],
    "l": lambda f: f["s"] != f["o"], "nge": lambda f: f["s"] != f["o"],
    "ge": lambda f: f["s"] == f["o"], "nl": lambda f: f["s"] == f["o"],
    "le": lambda f: f["z"] or f["s"] != f["o"], "ng": lambda f: f["z"] or f["s"] != f["o"],
    "g": lambda f: not f["z"] and f["s"] == f["o"],
    "nle": lambda f: not f["z"] and f["s"] == f["o"],
}
REGS = ("eax", "ebx", "ecx", "edx", "esi", "edi", "ebp", "esp", "eflags")


class Access:
    """One memory access: kind "load", "store", "rmw" (both) or "prefetch",
    its effective address and byte count, and whether it takes place (False
    for a conditional move whose condition fails)."""

    def __init__(self, kind, address, size, taken=True):
        self.kind = kind
        self.address = address
        self.size = size
        self.taken = taken

    def __repr__(self):
        return "Access(%s, 0x%x, %d%s)" % (self.kind, self.address, self.size,
                                           "" if self.taken else ", not taken")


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


def _effective(expr, regs):
    """Value of a bracketed address such as 'ebx+ecx*4+0x4'."""
    total = 0
    for sign, term in re.findall(r"([+-]?)([^+-]+)", expr.replace(" ", "")):
        if "*" in term:
            reg, scale = term.split("*")
            value = regs[reg] * int(scale, 0)
        elif term in regs:
            value = regs[term]
        else:
            value = int(term, 0)
        total += -value if sign == "-" else value
    return total & 0xffffffff


def _memory_operands(operands, regs):
    """(address, size or None) of each memory operand, with its position."""
    found = []
    for k, operand in enumerate(_split(operands)):
        mo = _MEM.fullmatch(operand.strip())
        if mo:
            size = SIZES.get(mo.group(1)) if mo.group(1) else None
            address = _effective(mo.group(3), regs) if mo.group(3) else int(mo.group(4), 16)
            found.append((k, address, size))
    return found


def _split(operands):
    parts, depth, cur = [], 0, ""
    for ch in operands.split("#")[0].strip():
        if ch == "," and depth == 0:
            parts.append(cur)
            cur = ""
            continue
        depth += ch == "["
        depth -= ch == "]"
        cur += ch
    if cur:
        parts.append(cur)
    return [p.strip() for p in parts]


def decode(text, regs):
    """The accesses of one instruction (disassembly text in Intel syntax)
    before it runs, from the registers `regs` (names to values); a
    repeated string instruction's sizes are those of one repetition.
    (mnemonic, repeated, accesses)."""
    words = text.split(None, 1)
    repeated = words[0] in ("rep", "repz", "repe", "repnz", "repne")
    if repeated:
        words = words[1].split(None, 1)
    mnemonic = words[0]
    operands = words[1] if len(words) > 1 else ""
    esp = regs["esp"]
    if mnemonic in _STACK:
        kind, offset = _STACK[mnemonic]
        if mnemonic == "push" and _memory_operands(operands, regs):
            raise standin.StandinError("push from memory is not modelled: %s" % text)
        return mnemonic, False, [Access(kind, (esp + offset) & 0xffffffff, 4)]
    if mnemonic == "leave":
        return mnemonic, False, [Access("load", regs["ebp"], 4)]
    base = mnemonic if mnemonic in _STRINGS else mnemonic[:-1]
    if base in _STRINGS and (mnemonic == base or not operands):
        # "cmps BYTE PTR ds:[esi],..." or the operand-less "cmpsb".
        mems = _memory_operands(operands, regs)
        size = next((s for _, _, s in mems if s), None) or {"b": 1, "w": 2}.get(
            mnemonic[len(base):], 4)
        return base, repeated, [Access(kind, regs[reg], size) for kind, reg in _STRINGS[base]]
    if mnemonic.startswith("prefetch"):
        mems = _memory_operands(operands, regs)
        return mnemonic, False, [Access("prefetch", mems[0][1], 0)]
    mems = _memory_operands(operands, regs)
    if not mems or mnemonic in ("lea", "nop"):
        return mnemonic, False, []
    if len(mems) > 1:
        raise standin.StandinError("two memory operands not modelled: %s" % text)
    position, address, size = mems[0]
    if size is None:
        size = IMPLIED_SIZES.get(mnemonic)
    if size is None:
        others = [o for k, o in enumerate(_split(operands)) if k != position]
        size = next((REG_SIZES[o] for o in others if o in REG_SIZES), None)
    if size is None:
        raise standin.StandinError("no operand size in %s" % text)
    taken = True
    if mnemonic.startswith("cmov"):
        flags = {f: bool(regs["eflags"] >> bit & 1) for f, bit in _FLAGS.items()}
        taken = bool(_CONDITIONS[mnemonic[4:]](flags))
        kind = "load"
    elif mnemonic == "xchg" or (position == 0 and mnemonic not in _STORE_ONLY
                                and mnemonic not in _READ_ONLY):
        kind = "rmw"
    elif position == 0 and mnemonic in _STORE_ONLY:
        kind = "store"
    else:
        kind = "load"
    return mnemonic, False, [Access(kind, address, size, taken)]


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
               more=0, done=None):
    """Instrument the routine for `test` (see the module's docstring);
    done(steps) runs once the routine has returned."""
    count = [0]

    def visit(m, step):
        for func, value in calls(test, step, extra):
            k = count[0]
            count[0] += 1
            if k == skip:
                continue
            if value is None:
                m.call(func)
                continue
            if wrong is not None and wrong[0] == k:
                value += wrong[1]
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


# -- lackey ---------------------------------------------------------------

class LackeyStep:
    """The data accesses that lackey saw one instruction make, folded: an
    instruction repeated in place (a repeated string instruction) is one,
    and its accesses to consecutive bytes are one each.  accesses: list of
    (kind, address, size) with kind "L", "S" or "M"."""

    def __init__(self, pc):
        self.pc = pc
        self.accesses = []

    def __repr__(self):
        return "LackeyStep(0x%x, %r)" % (self.pc, self.accesses)


def _symbol_range(program, routine):
    out = subprocess.run(["nm", "-S", program], check=True, capture_output=True,
                         text=True).stdout
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 4 and parts[3] == routine:
            start = int(parts[0], 16)
            return start, start + int(parts[1], 16)
    raise standin.StandinError("no %s in %s" % (routine, program))


def lackey(program, args=(), routine=ROUTINE, cwd=None, timeout=120):
    """Run program under lackey and fold the data accesses of the
    instructions inside routine; the list of LackeyStep in order."""
    start, end = _symbol_range(program, routine)
    cwd = cwd or os.getcwd()
    logpath = os.path.join(cwd, "lackey.out")
    # Without optimisation of its code: the optimiser drops loads whose
    # value is not used, and the routine's loads mostly are not.
    subprocess.run(["valgrind", "--tool=lackey", "--trace-mem=yes", "--vex-iropt-level=0",
                    "--log-file=" + logpath, program] + list(args),
                   cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   timeout=timeout)
    steps = []
    current = None      # the instruction the data accesses belong to
    previous_pc = None
    with open(logpath) as f:
        for line in f:
            if line.startswith("I"):
                pc = int(line.split()[1].split(",")[0], 16)
                if not start <= pc < end:
                    current = None
                elif pc != previous_pc or current is None:
                    current = LackeyStep(pc)
                    steps.append(current)
                previous_pc = pc
            elif line[:1] == " " and current is not None:
                kind, rest = line.split()
                address, size = rest.split(",")
                _fold(current, kind, int(address, 16), int(size))
    return steps


def _fold(step, kind, address, size):
    """Add one traced access: it extends an earlier one of the same kind
    that ends where it begins, it turns a load of the same bytes into a
    read-modify-write, or it is a new access."""
    for k, (kk, a, s) in enumerate(step.accesses):
        if kk == kind and a + s == address:
            step.accesses[k] = (kk, a, s + size)
            return
        if kk == "L" and kind in ("S", "M") and a == address and s == size:
            # A read-modify-write: xchg's locked exchange comes as a load
            # and then a modify of the same bytes.
            step.accesses[k] = ("M", a, s)
            return
    step.accesses.append((kind, address, size))


# -- scenarios ------------------------------------------------------------

MMX, SSE, SSE2 = 0x800000, 0x2000000, 0x4000000

BANNERS = ["Testing MMX instructions...", "Testing SSE instructions...",
           "Testing SSE2 instructions..."]

WHAT = {
    "test_mem_1": "load instrumentation",
    "test_mem_2": "store instrumentation",
    "test_mem_3": "prefetch instrumentation",
    "test_mem_4": "access instrumentation",
    "test_mem_5": "[unconditional] effective address snippet",
    "test_mem_6": "instrumentation w/ [unconditional] byte count snippet",
    "test_mem_7": "conditional effective address snippet",
    "test_mem_8": "conditional byte count snippet",
}


def processors(test):
    """Cases of run_cases for processors that lack SSE, or MMX: the
    routine skips the blocks after the missing feature, probe calls
    included, and the tables follow, so the instrumentation passes."""
    return [
        ("a processor without SSE", {"clear": SSE},
         BANNERS[:1] + [passed(test), "All tests passed."]),
        ("a processor without MMX", {"clear": MMX}, [passed(test), "All tests passed."]),
    ]


def passed(test):
    return "Passed %s (%s)" % (test, WHAT[test])


def failed(test):
    return "**Failed** %s (%s)" % (test, WHAT[test])


def require_no_3dnow(m):
    """Skip the scenario on a processor with 3DNow! (none made today has
    it): its expectations are those of the processors without."""
    if m.call("(int)amd_features()") & 0x80000000:
        from mutatee import skip
        skip("3DNow! on this processor: the routine takes its 3DNow! path")


def recorded(test, steps):
    """The values that test's instrumentation records, in order (None for
    the counters)."""
    return [value for step in steps for _, value in calls(test, step)]


def run_cases(test, cases):
    """The scenario of one test: for each (what, faults, log) case a run of
    "-run <test>" with the routine instrumented (instrument's keywords
    `faults`, and clear=bits: the probe ia32features reports those feature
    bits clear, to the routine and to the tables alike); the "-log" file
    must hold exactly the lines `log`, or
    log(m, values) with the values the faultless instrumentation records.
    The run passes (status 0, resume log "<test>", "1") when the last
    line is "All tests passed.", else it fails (255, "<test>", "0")."""
    from mutatee import Checks

    def session(m):
        c = Checks()
        for what, faults, log in cases:
            m.start("-run", test, log=True, resumelog=True)
            require_no_3dnow(m)
            seen = {}
            faults = dict(faults)
            clear = faults.pop("clear", 0)
            if clear:
                # A processor without these features: the routine and the
                # building of the tables both see them clear.
                def without(eax):
                    return eax & ~clear
                fake_results(m, "init_test_data", "ia32features", without)
                faults["probes"] = {"ia32features": without}
            instrument(m, test, done=lambda steps: seen.update(steps=steps), **faults)
            r = m.finish()
            m.cmd("delete")
            if callable(log):
                log = log(m, recorded(test, seen.get("steps", [])))
            ok = log[-1:] == ["All tests passed."]
            c.row_end(r, test, log, ok, what)
            c.equal(r.stdout, "", "%s: nothing on standard output" % what)
        c.done()
    standin.scenario(session)


def hexaddr(m, name, offset=0):
    """The address of name plus offset as the mutatee's %p prints it."""
    return "0x%x" % (m.addr(name) + offset)
