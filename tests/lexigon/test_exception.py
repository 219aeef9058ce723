"""test_exception: excp_func1 throws a std::runtime_error holding
"exception1", which the entry function catches by constant reference and
writes; the run ends normally with status 255.  The program's
exception-handling tables hold, for the entry and for func2, a call site
covering the call of its thrower whose landing pad catches
std::runtime_error, and for each thrower clean-ups on the way out; gdb's
catchpoints see the throw in the thrower and the catch in its caller.
func2, called by the mutator, writes "exception2" and gives 4."""
import program_file
import standin
import symbols
import symtab_rows
from mutatee import Checks

PAIRS = [("test_exception_mutatee", "excp_func1"), ("func2", "excp_func2")]


def tables(m, c):
    elf = program_file.Elf(m.program)
    entries = program_file.eh_entries(m.program)
    for catcher, thrower in PAIRS:
        lsda = entries.get(m.addr(catcher))
        if not c.check(lsda is not None, "%s has exception-handling data" % catcher):
            continue
        for site, _ in m.call_sites(catcher, thrower):
            cover = [s for s in lsda.sites if s.start <= site < s.end]
            c.check(len(cover) == 1 and cover[0].pad and
                    cover[0].actions == ["_ZTISt13runtime_error"],
                    "%s: the call of %s lands on a catch of std::runtime_error only"
                    % (catcher, thrower), repr(lsda.sites))
        c.check(m.call_sites(catcher, thrower), "%s calls %s" % (catcher, thrower))
        lsda = entries.get(m.addr(thrower))
        pads = {s.pad for s in lsda.sites if s.pad and s.actions == [None]} if lsda else ()
        c.check(len(pads) >= 2, "%s: clean-ups of the string and its allocator on the way out"
                % thrower, lsda and repr(lsda.sites))
    c.check(any(n.startswith("_ZTISt13runtime_error") or n == "DW.ref._ZTISt13runtime_error"
                for _, _, n in elf.symbols), "the type information is reached")


def catch_blocks(m, c):
    """The functions lie in source order, and each catch block binds err
    as a constant reference to std::runtime_error."""
    import gdb  # the session runs inside gdb
    order = ["excp_func2", "func2", "excp_func1", "test_exception_mutatee"]
    c.equal(sorted(order, key=m.addr), order, "the functions in source order")
    for catcher, _ in PAIRS:
        names = set()
        for address, _, _ in m.instructions(catcher):
            b = gdb.block_for_pc(address)
            while b is not None and b.function is None:
                names |= {(s.name, str(s.type)) for s in b}
                b = b.superblock
        c.check(("err", "const std::runtime_error &") in names,
                "%s: its catch block binds err" % catcher, repr(names))


def catchpoints(m, c):
    """Where gdb's catchpoints stop: the throw in excp_func1, the catch in
    the entry function."""
    import gdb  # the session runs inside gdb
    m.cmd("catch throw")
    m.cmd("catch catch")
    seen = []
    for _ in range(2):
        stop = m.cont()
        if stop.kind != "breakpoint":
            break
        frames, f = [], gdb.newest_frame()
        while f is not None and len(frames) < 4:
            frames.append(f.name())
            f = f.older()
        seen.append(frames)
    c.equal([f[:2] for f in seen], [["__cxa_throw", "excp_func1"],
                                    ["__cxa_begin_catch", "test_exception_mutatee"]],
            "catch throw stops in excp_func1, catch catch in test_exception_mutatee")
    m.cmd("delete")


def session(m):
    c = Checks()
    symbols_rows = [("excp_func2", "int (void)", "T", "v", None),
                    ("func2", "int (void)", "T", "v", None),
                    ("excp_func1", "int (void)", "T", "v", None)]
    rows = symbols_rows + symtab_rows.entry_rows("test_exception")
    symbols.check(m, c, rows)
    symtab_rows.check_exported(m, c, rows)
    symbols.check_frames(c, [("func2", [], []), ("test_exception_mutatee", [], [])])
    tables(m, c)
    catch_blocks(m, c)
    m.start("-run", "test_exception", resumelog=True)
    c.equal(m.call("func2"), 4, "func2()")
    catchpoints(m, c)
    r = m.finish()
    c.equal((r.status, r.sig), (255, None), "the run ends with status 255")
    c.equal(r.resume, ["test_exception", "0"], "the resume log records the run without a pass")
    c.equal(r.stderr, "exception2\nexception1\n", "standard error")
    c.equal(r.stdout, "", "standard output")
    c.done()


standin.scenario(session)
