"""The assembly unit as built into every memory-access program of a build:
the symbols' sizes, places and bindings, the data's layout and contents,
the routine's instructions with their lengths (which pins the encodings
that the sizes rest on, the forced long forms included), the
non-executable stack, and the linkage of the C and C++ names.  Read from
the programs' bytes with nm, readelf and objdump; nothing is run."""
import fractions
import os
import re
import struct
import subprocess
import sys

from mutatee import Checks

HERE = os.path.dirname(os.path.abspath(__file__))
LISTING = os.path.join(HERE, "loadsnstores.listing")

# name: (type letter, offset from divarw, size in the symbol table or None)
DATA = {
    "divarw": ("D", 0, 4), "dfvars": ("D", 16, 4), "dfvard": ("D", 32, 8),
    "dfvart": ("D", 48, 10), "msg_mmx": ("d", 58, None), "msg_sse": ("d", 86, None),
    "msg_sse2": ("d", 114, None), "msg_amd3d": ("d", 143, None), "dlarge": ("D", 174, 512),
}
BANNERS = {"msg_mmx": b"Testing MMX instructions...\n", "msg_sse": b"Testing SSE instructions...\n",
           "msg_sse2": b"Testing SSE2 instructions...\n",
           "msg_amd3d": b"Testing 3DNow! instructions...\n"}
LENGTHS = {"len_mmx": 28, "len_sse": 28, "len_sse2": 29, "len_amd3d": 31}
TEXT = b"keep the interface small and easy to understand."
# Code symbols: type letter and size; the labels: where they lie.
CODE = {"loadsnstores": ("T", 775), "ia32features": ("T", 12), "amd_features": ("T", 36)}
LABELS = ["loadsnstores.bail", "loadsnstores.bail2", "loadsnstores.end",
          "ia32features.end", "amd_features.noext", "amd_features.done", "amd_features.end"]
# The C names of the utility unit (every build) and the tests' own.
PLAIN = ["countLoad", "countStore", "countPrefetch", "countAccess", "listEffAddr",
         "listByteCnt", "listEffAddrCC", "listByteCntCC", "init_test_data", "validateEA",
         "validateBC", "reduce", "reduceCC", "loadCnt", "eaExp", "bcExp", "eaExpOffset",
         "accessExpCC", "mmxRed", "ccRed", "result_of_loadsnstores"]
CHECKS = {1: ("check1", "T", "_Z6check1v", "test_mem_1_passed"),
          2: ("check2", "T", "_Z6check2v", "test_mem_2_passed")}
for _n in range(3, 9):
    CHECKS[_n] = ("check", "t", "_ZL5checkv", "passed")


def out(*cmd):
    return subprocess.run(cmd, check=True, capture_output=True, text=True).stdout


def symbols(program):
    """name: (address, size or None, type letter)."""
    table = {}
    for line in out("nm", "-S", program).splitlines():
        parts = line.split()
        if len(parts) == 4:
            table[parts[3]] = (int(parts[0], 16), int(parts[1], 16), parts[2])
        elif len(parts) == 3:
            table[parts[2]] = (int(parts[0], 16), None, parts[1])
    return table


def data_bytes(program, address, n):
    """n bytes of .data at address, from the file."""
    for line in out("readelf", "-SW", program).splitlines():
        m = re.search(r"\]\s+\.data\s+PROGBITS\s+([0-9a-f]+)\s+([0-9a-f]+)\s+([0-9a-f]+)", line)
        if m:
            start, offset = int(m.group(1), 16), int(m.group(2), 16)
            with open(program, "rb") as f:
                f.seek(offset + address - start)
                return f.read(n)
    raise AssertionError("no .data in %s" % program)


def extended(value):
    """The 80-bit extended-precision bytes of a number in [1, 2)."""
    mantissa = round(fractions.Fraction(value) * 2 ** 63)
    return struct.pack("<QH", mantissa, 0x3fff)


def listing(program, syms, func):
    """func's instructions as "length mnemonic operands" lines, labels as
    "name:", data addresses as symbol+offset, branch targets by name."""
    divarw = syms["divarw"][0]
    data = sorted((addr, name) for name, (addr, _, _) in syms.items() if name in DATA)

    def name_of(mo):
        value = int(mo.group(0), 16)
        if divarw <= value < divarw + 174 + 512:
            addr, name = max((a, n) for a, n in data if a <= value)
            return name + ("+%d" % (value - addr) if value > addr else "")
        if divarw - 16 <= value < divarw:
            return "divarw-%d" % (divarw - value)
        return mo.group(0)

    lines = []
    text = out("objdump", "-d", "-M", "intel", "--disassemble=" + func, program)
    for line in text.splitlines():
        label = re.match(r"^[0-9a-f]+ <([^>]+)>:$", line)
        if label:
            lines.append(label.group(1) + ":")
            continue
        insn = re.match(r"^\s*[0-9a-f]+:\t((?:[0-9a-f]{2} )+)\s*\t(.*)$", line)
        if insn:
            nbytes = len(insn.group(1).split())
            asm = re.sub(r"\s+", " ", insn.group(2).strip())
            asm = re.sub(r"\b[0-9a-f]+ <([^>]+)>", r"\1", asm)
            asm = re.sub(r"0x[0-9a-f]+", name_of, asm)
            lines.append("%d %s" % (nbytes, asm))
        elif re.match(r"^\s*[0-9a-f]+:\t((?:[0-9a-f]{2} )+)$", line) and lines:
            # objdump continues a long instruction's bytes on a line of its own.
            n, rest = lines[-1].split(" ", 1)
            lines[-1] = "%d %s" % (int(n) + len(line.split("\t")[1].split()), rest)
    return lines


def check_program(c, program, lang, n):
    what = os.path.basename(program)
    syms = symbols(program)
    for name, (letter, size) in CODE.items():
        got = syms.get(name)
        c.equal(got and (got[2], got[1]), (letter, size), "%s: %s type and size" % (what, name))
    start = syms["loadsnstores"][0]
    c.equal(syms["ia32features"][0], start + 775, "%s: ia32features directly after" % what)
    for label in LABELS:
        c.equal(syms.get(label, (0, 0, "?"))[2], "t", "%s: local label %s" % (what, label))
    c.equal(syms["loadsnstores.end"][0], start + 775, "%s: loadsnstores.end" % what)
    c.equal(syms["amd_features.end"][0], syms["amd_features"][0] + 36,
            "%s: amd_features.end" % what)

    divarw = syms["divarw"][0]
    c.equal(divarw % 16, 0, "%s: divarw 16-byte aligned" % what)
    for name, (letter, offset, size) in DATA.items():
        got = syms.get(name)
        c.equal(got and (got[2], got[0] - divarw, got[1]), (letter, offset, size),
                "%s: %s type, offset and size" % (what, name))
    for name, value in LENGTHS.items():
        got = syms.get(name)
        c.equal(got and (got[2], got[0]), ("a", value), "%s: %s" % (what, name))

    raw = data_bytes(program, divarw, 174 + 512)
    c.equal(struct.unpack("<4i", raw[0:16]), (1234, 5678, 9012, 3456), "%s: divarw" % what)
    c.equal(struct.unpack("<4f", raw[16:32]), (1.25, 1.5, 1.75, 2.0), "%s: dfvars" % what)
    c.equal(struct.unpack("<2d", raw[32:48]), (0.125, 0.175), "%s: dfvard" % what)
    c.equal(raw[48:58], extended("1.99"), "%s: dfvart" % what)
    c.equal(raw[58:174], b"".join(BANNERS[k] for k in ("msg_mmx", "msg_sse", "msg_sse2",
                                                     "msg_amd3d")), "%s: banners" % what)
    c.equal(raw[174:], TEXT + bytes(512 - len(TEXT)), "%s: dlarge" % what)

    with open(LISTING) as f:
        want = [l.rstrip("\n") for l in f if l.strip() and not l.startswith("#")]
    got = listing(program, syms, "loadsnstores") + listing(program, syms, "ia32features") \
        + listing(program, syms, "amd_features")
    c.equal(got, want, "%s: the routines' instructions" % what)

    stack = [l for l in out("readelf", "-lW", program).splitlines() if "GNU_STACK" in l]
    c.check(stack and stack[0].split()[-2] == "RW", "%s: stack not executable" % what, stack)

    for name in PLAIN:
        c.check(name in syms, "%s: %s keeps its C name" % (what, name))
    plain, letter, mangled, flag = CHECKS[n]
    want_name = mangled if lang == "cxx" else plain
    c.equal(syms.get(want_name, (0, 0, "?"))[2], letter, "%s: %s" % (what, want_name))
    c.check(syms.get(flag, (0, 0, "?"))[2] in "DB", "%s: pass flag %s" % (what, flag))


def main():
    program = sys.argv[1]
    lang = "cxx" if "_cxx_" in os.path.basename(program) else "c"
    c = Checks()
    for n in range(1, 9):
        check_program(c, program.replace("test_mem_1_", "test_mem_%d_" % n), lang, n)
    c.done()


if __name__ == "__main__":
    main()
