"""The feature probes, stepped where the routine calls them.  ia32features
asks CPUID leaf 1 and returns its edx (on any x86-64 processor with the
MMX, SSE and SSE2 bits set); amd_features asks for the highest extended
leaf and, only when it is above 0x80000000 (compared unsigned), asks leaf
0x80000001 and returns its edx, else 0.  The highest leaf is faked after
the first CPUID; that decides only whether the second one runs, so the
routine still sees a processor without 3DNow!.  With the real highest
leaf the second CPUID is expected exactly when that leaf is above
0x80000000, whatever this processor reports.  Both keep ebx."""
import memory_instrumentation as instrumentation
import memory_log_lines as texts
import standin
from memory_scenarios import MMX, SSE, SSE2
from mutatee import Checks

# (highest extended leaf reported or None for the real one, second CPUID
# runs or None: as the real highest leaf decides)
LEAVES = [(None, None), (0x80000000, False), (0, False), (0x7fffffff, False),
          (0x80000001, True)]


def step_probe(m, fake=None):
    """Step the probe at hand to its return: (result, eax at each CPUID,
    edx after the last one, ebx kept, eax that the first CPUID returned)."""
    back = int.from_bytes(m.mem(m.reg("esp"), 4), "little")
    ebx = m.reg("ebx")
    leaves, edx, top = [], None, None
    while m.reg("eip") != back:
        text = instrumentation.instruction_at(m.reg("eip"))[0]
        if text.startswith("cpuid"):
            leaves.append(m.reg("eax"))
        m.stepi()
        if text.startswith("cpuid"):
            edx = m.reg("edx")
            if len(leaves) == 1:
                top = m.reg("eax")
                if fake is not None:
                    m.set_reg("eax", fake)
    return m.reg("eax"), leaves, edx, m.reg("ebx") == ebx, top


def session(m):
    c = Checks()
    for fake, second in LEAVES:
        what = "highest leaf %s" % ("as reported" if fake is None else hex(fake))
        m.start("-run", "test_mem_1", log=True)
        seen = {}

        def at_probe(m, name):
            if name not in seen:        # the routine's first call of each
                seen[name] = step_probe(m, fake if name == "amd_features" else None)
        m.at_entry("ia32features", lambda m: at_probe(m, "ia32features"))
        m.at_entry("amd_features", lambda m: at_probe(m, "amd_features"))
        r = m.finish()
        m.cmd("delete")
        c.check(texts.BANNERS[2] in (r.log or ""), "%s: the routine ran its SSE2 block" % what)

        result, leaves, edx, kept, top = seen["amd_features"]
        if second is None:
            second = top is not None and top > 0x80000000
        c.equal([hex(l) for l in leaves],
                ["0x80000000", "0x80000001"] if second else ["0x80000000"],
                "%s: amd_features' CPUID leaves" % what)
        c.equal(result, edx if second else 0, "%s: amd_features' result" % what)
        c.check(kept, "%s: amd_features keeps ebx" % what)
        if fake is None:
            result, leaves, edx, kept, _ = seen["ia32features"]
            c.equal(leaves, [1], "ia32features' CPUID leaf")
            c.equal(result, edx, "ia32features returns edx")
            c.equal(result & (MMX | SSE | SSE2), MMX | SSE | SSE2,
                    "ia32features: MMX, SSE and SSE2")
            c.check(kept, "ia32features keeps ebx")
    c.done()


standin.scenario(session)
