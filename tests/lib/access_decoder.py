"""Decodes one x86 instruction, as gdb's Intel-syntax disassembly gives it,
into the memory accesses it makes, from the registers before it runs: each
access's kind, effective address and byte count (Access).

    decode(text, regs)                  (mnemonic, repeated, accesses)

Byte counts follow the rules of the tests' routine (loadsnstores): a string instruction with two
memory operands is two accesses (cmps: ds:esi then es:edi; movs: es:edi
then ds:esi), a repeated one counts element size times the repetitions
performed (decode gives one repetition's; the caller multiplies), a
prefetch counts 0, a call, push, pop, leave and ret 4.
"""

import re

import standin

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

