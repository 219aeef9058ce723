"""What a reader of a 32-bit program file sees without running it: the line
programs of its debug information (as objdump decodes them), its
relocations (as readelf lists them), and its exception-handling tables
(.eh_frame and .gcc_except_table, decoded here).

    line_programs(prog)   [(unit name, [(file, line, address)])] in unit order
    lines(prog, lo, hi)   line numbers of [lo, hi) in address order, a run of
                          equal lines counted once
    relocations(prog)     {symbol: {relocation kinds}} (versions stripped)
    Elf(prog)             sections and symbols of the file
    eh_entries(prog)      {function start: Lsda or None} of every FDE
"""

import re
import struct
import subprocess


def _run(*argv):
    return subprocess.run(argv, check=True, stdout=subprocess.PIPE, text=True).stdout


# -- line programs ---------------------------------------------------------

_ROW = re.compile(r"^(\S+)\s+(\d+|-)\s+(0x[0-9a-f]+)")


def line_programs(prog):
    """Each unit's name and rows (file base name, line, address); the end
    of a sequence is not a row."""
    units = []
    out = _run("objdump", "--dwarf=decodedline", prog).splitlines()
    for i, text in enumerate(out):
        if text.startswith("File name") and i > 0 and out[i - 1].endswith(":"):
            units.append((out[i - 1][:-1], []))
            continue
        m = _ROW.match(text)
        if m and units and m.group(2) != "-":
            units[-1][1].append((m.group(1), int(m.group(2)), int(m.group(3), 16)))
    return units


def files_of(rows):
    """The files of a unit's rows, in order of first appearance."""
    seen = []
    for f, _, _ in rows:
        if f not in seen:
            seen.append(f)
    return seen


def lines(prog, lo, hi):
    """The lines that the debug information gives [lo, hi), in address
    order, each run of one line once."""
    rows = sorted((a, line) for _, unit in line_programs(prog) for _, line, a in unit
                  if lo <= a < hi)
    out = []
    for _, line in rows:
        if not out or out[-1] != line:
            out.append(line)
    return out


# -- relocations -----------------------------------------------------------

def relocations(prog):
    """{symbol: {kinds}} of the dynamic relocations, e.g. {"putchar":
    {"R_386_JUMP_SLOT"}}; also {address: (kind, symbol)} under key None."""
    by_name, by_addr = {}, {}
    for text in _run("readelf", "-rW", prog).splitlines():
        f = text.split()
        if len(f) >= 5 and re.fullmatch(r"[0-9a-f]{8}", f[0]) and f[2].startswith("R_386_"):
            name = f[4].split("@")[0]
            by_name.setdefault(name, set()).add(f[2])
            by_addr[int(f[0], 16)] = (f[2], name)
    by_name[None] = by_addr
    return by_name


# -- sections and symbols --------------------------------------------------

class Elf:
    """Sections ({name: (address, bytes)}) and symbols ([(value, size, name)])
    of a 32-bit little-endian ELF file."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        if data[:5] != b"\x7fELF\x01":
            raise ValueError("%s is not a 32-bit ELF file" % path)
        shoff, = struct.unpack_from("<I", data, 32)
        shentsize, shnum, shstrndx = struct.unpack_from("<HHH", data, 46)
        heads = [struct.unpack_from("<10I", data, shoff + i * shentsize) for i in range(shnum)]
        names = heads[shstrndx]

        def text_at(table, off):
            start = table[4] + off
            return data[start:data.index(b"\0", start)].decode()

        self.sections = {}
        by_index = []
        for h in heads:
            name = text_at(names, h[0])
            body = data[h[4]:h[4] + h[5]] if h[1] != 8 else b"\0" * h[5]   # 8: NOBITS
            self.sections[name] = (h[3], body)
            by_index.append(h)
        self.symbols = []
        for h in by_index:
            if h[1] != 2:                                   # 2: SYMTAB
                continue
            strtab = by_index[h[6]]
            for off in range(h[4], h[4] + h[5], 16):
                name, value, size, info, _, shndx = struct.unpack_from("<IIIBBH", data, off)
                if shndx != 0 and name:
                    self.symbols.append((value, size, text_at(strtab, name)))

    def read(self, address, n):
        """n bytes at a loaded address (from the section that holds it)."""
        for base, body in self.sections.values():
            if base and base <= address and address + n <= base + len(body):
                return body[address - base:address - base + n]
        raise ValueError("no section holds 0x%x" % address)

    def names_at(self, address):
        return sorted(name for value, _, name in self.symbols if value == address)

    def span(self, name):
        """[start, end) of a symbol."""
        for value, size, n in self.symbols:
            if n == name:
                return value, value + size
        raise KeyError(name)


# -- exception-handling tables ----------------------------------------------

def _leb(b, i, signed=False):
    """A LEB128 number at b[i]: (value, next index)."""
    v = shift = 0
    while True:
        byte = b[i]
        i += 1
        v |= (byte & 0x7f) << shift
        shift += 7
        if not byte & 0x80:
            if signed and byte & 0x40:
                v -= 1 << shift
            return v, i


def _uleb(b, i):
    return _leb(b, i)


def _sleb(b, i):
    return _leb(b, i, True)


_OMIT = 0xff


def _pointer(enc, b, i, here):
    """Decode a pointer of encoding enc at b[i] (loaded at address here):
    (value, next index, indirect?)."""
    form, rel = enc & 0x0f, enc & 0x70
    if form == 0x01:
        v, j = _uleb(b, i)
    elif form == 0x09:
        v, j = _sleb(b, i)
    elif form in (0x00, 0x03):
        v, j = struct.unpack_from("<I", b, i)[0], i + 4
    elif form == 0x0b:
        v, j = struct.unpack_from("<i", b, i)[0], i + 4
    elif form == 0x02:
        v, j = struct.unpack_from("<H", b, i)[0], i + 2
    else:
        raise ValueError("pointer encoding 0x%02x" % enc)
    if rel == 0x10:                                         # pc-relative
        v += here
    elif rel != 0x00:
        raise ValueError("pointer encoding 0x%02x" % enc)
    return v & 0xffffffff, j, bool(enc & 0x80)


class CallSite:
    """One call-site record: [start, end) of code, its landing pad (0: none)
    and its action chain as type names (None: a clean-up; "dynamic throw
    list": a filter of the types a throw() list allows)."""

    def __init__(self, start, end, pad, actions):
        self.start, self.end, self.pad, self.actions = start, end, pad, actions

    def __repr__(self):
        return "CallSite(0x%x-0x%x, pad=0x%x, %r)" % (self.start, self.end, self.pad, self.actions)


class Lsda:
    def __init__(self, address, sites, type_encoding):
        self.address, self.sites, self.type_encoding = address, sites, type_encoding


def _type_name(elf, relocs, address, indirect):
    """The name of the type whose type information sits at address (or,
    indirect, whose address the slot at address holds: its symbol is that
    of the slot less "DW.ref.", and the slot is filled by a relocation)."""
    if address == 0:
        return "..."                                        # catch (...)
    if indirect:
        slot = relocs[None].get(address)
        if slot:
            return slot[1]
        address = struct.unpack("<I", elf.read(address, 4))[0]
    names = [n.split("@")[0] for n in elf.names_at(address)]
    return names[0] if names else hex(address)


def _lsda(elf, relocs, address, func_start):
    base, sect = elf.sections[".gcc_except_table"]
    b, i = sect, address - base
    lp_enc = b[i]
    i += 1
    lp_start = func_start
    if lp_enc != _OMIT:
        lp_start, i, _ = _pointer(lp_enc, b, i, base + i)
    tt_enc = b[i]
    i += 1
    tt_base = None
    if tt_enc != _OMIT:
        off, i = _uleb(b, i)
        tt_base = i + off
    cs_enc = b[i]
    i += 1
    cs_len, i = _uleb(b, i)
    cs_end = i + cs_len
    actions_at = cs_end
    tt_size = {0x00: 4, 0x03: 4, 0x0b: 4, 0x02: 2}.get(tt_enc & 0x0f, 4)
    sites = []
    while i < cs_end:
        start, i, _ = _pointer(cs_enc, b, i, 0)
        length, i, _ = _pointer(cs_enc, b, i, 0)
        pad, i, _ = _pointer(cs_enc, b, i, 0)
        action, i = _uleb(b, i)
        chain = []
        if action:
            j = actions_at + action - 1
            while True:
                filt, j = _sleb(b, j)
                if filt > 0:
                    k = tt_base - filt * tt_size
                    ptr, _, indirect = _pointer(tt_enc, b, k, base + k)
                    chain.append(_type_name(elf, relocs, ptr, indirect))
                else:
                    chain.append(None if filt == 0 else "dynamic throw list")
                nxt, _ = _sleb(b, j)
                if not nxt:
                    break
                j = j + nxt
        else:
            chain = [None]
        sites.append(CallSite(func_start + start, func_start + start + length,
                              lp_start + pad if pad else 0, chain))
    return Lsda(address, sites, tt_enc)


def eh_entries(prog):
    """{function start: Lsda or None} for every FDE of .eh_frame."""
    elf = Elf(prog)
    relocs = relocations(prog)
    base, b = elf.sections[".eh_frame"]
    cies, out = {}, {}
    i = 0
    while i + 4 <= len(b):
        length, = struct.unpack_from("<I", b, i)
        if length == 0:
            break
        start, end = i + 4, i + 4 + length
        cie_ptr, = struct.unpack_from("<I", b, start)
        j = start + 4
        if cie_ptr == 0:                                    # a CIE
            j += 1                                          # version
            aug_end = b.index(b"\0", j)
            aug = b[j:aug_end].decode()
            j = aug_end + 1
            _, j = _uleb(b, j)                              # code alignment
            _, j = _sleb(b, j)                              # data alignment
            _, j = _uleb(b, j)                              # return register
            info = {"R": 0x00, "L": _OMIT}
            if aug.startswith("z"):
                _, j = _uleb(b, j)
                for ch in aug[1:]:
                    if ch == "P":
                        enc = b[j]
                        _, j, _ = _pointer(enc, b, j + 1, base + j + 1)
                    elif ch in "LR":
                        info[ch] = b[j]
                        j += 1
            info["z"] = aug.startswith("z")
            cies[i] = info
        else:                                               # an FDE
            info = cies[start - cie_ptr]
            pc, j, _ = _pointer(info["R"], b, j, base + j)
            _, j, _ = _pointer(info["R"] & 0x0f, b, j, 0)
            lsda = None
            if info["z"]:
                _, j = _uleb(b, j)
                if info["L"] != _OMIT:
                    at, j, _ = _pointer(info["L"], b, j, base + j)
                    if at:
                        lsda = _lsda(elf, relocs, at, pc)
            out[pc] = lsda
        i = end
    return out
