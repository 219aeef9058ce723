"""The mutator's side of the snippet-expression, point, order, guard and
loop rows of vantrel_group_test, played by the stand-in.

Every row has `instrument_<test>(m, ...)`: called on a started Standin before
the row runs, it puts in what the mutator inserts for that row; its keywords
select the faulty variants that the scenarios use, and without them it is the
right instrumentation.  `INSTRUMENT` maps each row's name to its function and
`PASS_LINES` to the line the row then logs, so that one session can
instrument every row.  `run_cases` runs a scenario's table of variants."""

import re
import sys

from mutatee import Checks


# ---- loops -------------------------------------------------------------

CF, PF, ZF, SF, OF = 1 << 0, 1 << 2, 1 << 6, 1 << 7, 1 << 11

# Whether a conditional jump is taken, by mnemonic, from the flags.
_TAKEN = {}
for _names, _test in (
        (("je", "jz"), lambda f: f & ZF),
        (("jne", "jnz"), lambda f: not f & ZF),
        (("jl", "jnge"), lambda f: bool(f & SF) != bool(f & OF)),
        (("jge", "jnl"), lambda f: bool(f & SF) == bool(f & OF)),
        (("jle", "jng"), lambda f: f & ZF or bool(f & SF) != bool(f & OF)),
        (("jg", "jnle"), lambda f: not f & ZF and bool(f & SF) == bool(f & OF)),
        (("jb", "jc", "jnae"), lambda f: f & CF),
        (("jae", "jnb", "jnc"), lambda f: not f & CF),
        (("jbe", "jna"), lambda f: f & (CF | ZF)),
        (("ja", "jnbe"), lambda f: not f & (CF | ZF)),
        (("js",), lambda f: f & SF),
        (("jns",), lambda f: not f & SF),
        (("jo",), lambda f: f & OF),
        (("jno",), lambda f: not f & OF),
        (("jp", "jpe"), lambda f: f & PF),
        (("jnp", "jpo"), lambda f: not f & PF)):
    for _name in _names:
        _TAKEN[_name] = _test


def _jump_target(operands):
    return int(operands.split()[0], 16)


def flow_graph(rows):
    """The flow graph of a function's instructions and its natural loops:
    (address of each block's last instruction by block, predecessors by
    block as (block, how), loop bodies by header).  A back edge goes to a
    block that dominates its source; its loop is what reaches the source
    without passing the header."""
    addrs = [a for a, _, _ in rows]
    leaders = {addrs[0]}
    for i, (a, mnem, ops) in enumerate(rows):
        if mnem.startswith("j") or mnem.startswith("ret"):
            if mnem.startswith("j"):
                leaders.add(_jump_target(ops))
            if i + 1 < len(rows):
                leaders.add(addrs[i + 1])
    blocks = []  # (first address, last row index)
    for i, a in enumerate(addrs):
        if a in leaders:
            blocks.append([a, i])
        else:
            blocks[-1][1] = i
    succ = {}     # block -> [(successor block, how)]
    for first, last in blocks:
        a, mnem, ops = rows[last]
        nxt = addrs[last + 1] if last + 1 < len(rows) else None
        if mnem == "jmp":
            succ[first] = [(_jump_target(ops), "jmp")]
        elif mnem.startswith("j"):
            succ[first] = [(_jump_target(ops), "taken"), (nxt, "fallthrough")]
        elif mnem.startswith("ret") or nxt is None:
            succ[first] = []
        else:
            succ[first] = [(nxt, "next")]
    last_of = {first: rows[last][0] for first, last in blocks}
    preds = {first: [] for first, _ in blocks}
    for b, outs in succ.items():
        for s, how in outs:
            if s in preds:
                preds[s].append((b, how))

    # Dominators, by the plain iterative method.
    names = [first for first, _ in blocks]
    dom = {b: set(names) for b in names}
    dom[names[0]] = {names[0]}
    changed = True
    while changed:
        changed = False
        for b in names[1:]:
            ps = [dom[p] for p, _ in preds[b]]
            new = {b} | (set.intersection(*ps) if ps else set())
            if new != dom[b]:
                dom[b], changed = new, True

    bodies = {}   # header -> body blocks
    for b, outs in succ.items():
        for h, _ in outs:
            if h in dom[b]:
                body = bodies.setdefault(h, {h})
                todo = [b]
                while todo:
                    x = todo.pop()
                    if x not in body:
                        body.add(x)
                        todo += [p for p, _ in preds[x]]
    return last_of, preds, bodies


def natural_loops(rows):
    """The natural loops of a function's instructions (disassembly rows):
    {header block's address: set of the addresses of its body's blocks}."""
    return flow_graph(rows)[2]


def loop_nesting(loops):
    """For each of natural_loops' loops, how many other loops hold its
    header, sorted: [0, 1, 1, 2] is one outer loop holding two, the first
    of which holds the third."""
    return sorted(sum(1 for g, body in loops.items() if g != h and h in body) for h in loops)


def loop_entries(rows):
    """The edges by which control enters the function's loops, as
    {address of the edge's last instruction: [how, ...]} where how is
    "jmp" (always), "taken" or "fallthrough" (of a conditional jump) or
    "next" (a plain instruction flowing on).  Loops are the natural loops of
    the flow graph; a loop is entered by an edge into its header from
    outside its body."""
    last_of, preds, bodies = flow_graph(rows)
    entries = {}
    for h, body in bodies.items():
        for p, how in preds[h]:
            if p not in body:
                entries.setdefault(last_of[p], []).append(how)
    return entries


def at_loop_entries(m, func, callback):
    """Run callback(m) each time control enters one of func's loops."""
    rows = m.instructions(func)
    mnemonic = {a: mnem for a, mnem, _ in rows}
    for address, hows in sorted(loop_entries(rows).items()):
        def hit(m, hows=hows, jcc=mnemonic[address]):
            for how in hows:
                if how in ("taken", "fallthrough"):
                    taken = bool(_TAKEN[jcc](m.reg("eflags")))
                    if taken != (how == "taken"):
                        continue
                callback(m)
        m.at_address(address, hit)


def instrument_test1_37(m, funcs=("test1_37_call1", "test1_37_call2", "test1_37_call3"),
                        calls=2):
    """Two calls (or `calls`) of the counter's inc function at every loop
    entry."""
    for func in funcs:
        def inc_calls(m, inc=func.replace("call", "inc")):
            for _ in range(calls):
                m.call(inc)
        at_loop_entries(m, func, inc_calls)


# ---- snippet expressions -----------------------------------------------
# A snippet's expression is evaluated by gdb in the mutatee's terms and its
# assignments are variable writes, at the point where the mutator puts it.

def _assign(m, assignments):
    """(lvalue, value or gdb expression) written in order."""
    for lvalue, value in assignments:
        m.write(lvalue, value)


def instrument_test1_4(m, items=(42, 43)):
    """The sequence at func4_2's entry: each item stores its value."""
    writes = [("test1_4_globalVariable4_1", value) for value in items]
    m.at_entry("'test1_4_mutatee.c'::func4_2", lambda m: _assign(m, writes))


def instrument_test1_5(m, conditions=("1 > 2", "2 > 1")):
    """Two ifs without else at test1_5_func2's entry: the first (false)
    would store 52 into globalVariable5_1, the second (true) stores 53 into
    globalVariable5_2."""
    def snippet(m):
        if m.read(conditions[0]):
            m.write("test1_5_globalVariable5_1", 52)
        if m.read(conditions[1]):
            m.write("test1_5_globalVariable5_2", 53)
    m.at_entry("test1_5_func2", snippet)


# variable number, expression of constants, the same of constVar operands
ARITH6 = [
    ("1", "60 + 2", "test1_6_constVar60 + test1_6_constVar2"),
    ("2", "64 - 1", "test1_6_constVar64 - test1_6_constVar1"),
    ("3", "66 / 3", "test1_6_constVar66 / test1_6_constVar3"),
    ("4", "67 / 3", "test1_6_constVar67 / test1_6_constVar3"),
    ("5", "6 * 5", "test1_6_constVar6 * test1_6_constVar5"),
    ("6", "(10, 3)", "(test1_6_constVar10, test1_6_constVar3)"),
]


def instrument_test1_6(m, exprs=ARITH6):
    """At test1_6_func2's entry each result variable gets its expression."""
    def snippet(m):
        for n, const, var in exprs:
            m.write("test1_6_globalVariable%s" % n, const)
            m.write("test1_6_globalVariable%sa" % n, var)
    m.at_entry("test1_6_func2", snippet)


# operator name, C operator, operands of the true and of the false expression
OPS7 = [
    ("lt", "<", (1, 2), (2, 1)),
    ("eq", "==", (2, 2), (1, 2)),
    ("gt", ">", (2, 1), (1, 2)),
    ("le", "<=", (1, 1), (2, 1)),
    ("ne", "!=", (1, 2), (2, 2)),
    ("ge", ">=", (2, 2), (1, 2)),
    ("and", "&&", (1, 1), (1, 0)),
    ("or", "||", (0, 1), (0, 0)),
]


def instrument_test1_7(m, wrong=None, suffixed=True, kinds=("const", "var")):
    """At test1_7_func2's entry, pair k gets "if (true expr) var = shown"
    and "if (false expr) var = shown" with the k-th operator, where shown is
    72 (constant operands) or 74 (constVar operands).  wrong: {name: C
    operator} evaluated in place of the right one, in the pairs of `kinds`
    ("const", "var"); suffixed=False leaves the constVar pairs alone."""
    def snippet(m):
        for k, (name, right, true, false) in enumerate(OPS7):
            wrong_op = (wrong or {}).get(name, right)
            const_op, var_op = (wrong_op if kind in kinds else right for kind in ("const", "var"))
            for n, (a, b) in ((2 * k + 1, true), (2 * k + 2, false)):
                if m.read("%d %s %d" % (a, const_op, b)):
                    m.write("test1_7_globalVariable%d" % n, 72)
                if suffixed and m.read("test1_7_constVar%d %s test1_7_constVar%d"
                                       % (a, var_op, b)):
                    m.write("test1_7_globalVariable%da" % n, 74)
    m.at_entry("test1_7_func2", snippet)


def instrument_test1_16(m, conditions=("2 > 1", "1 > 2", "1 > 2"), stored=None):
    """If-else snippets: at test1_16_func2's entry (true condition: then 16_1,
    else 16_2), at test1_16_func3's (false: then 16_3, else 16_4) and at
    test1_16_func4's, whose large clauses set 16_5, 16_7, 16_9 (then) or
    16_6, 16_8, 16_10 (else) under a false condition.  stored: {function:
    the numbers of the variables its snippet sets}, whatever the condition
    (a clause run with the other, or in part)."""
    def if_else(func, condition, then, otherwise):
        def snippet(m):
            chosen = then if m.read(condition) else otherwise
            for n in (stored or {}).get(func, chosen):
                m.write("test1_16_globalVariable16_%d" % n, 1)
        m.at_entry(func, snippet)
    if_else("test1_16_func2", conditions[0], (1,), (2,))
    if_else("test1_16_func3", conditions[1], (3,), (4,))
    if_else("test1_16_func4", conditions[2], (5, 7, 9), (6, 8, 10))


UNARY25 = [
    ("test1_25_globalVariable2", "&test1_25_globalVariable1"),
    ("test1_25_globalVariable3", "*test1_25_globalVariable2"),
    ("test1_25_globalVariable5", "-test1_25_globalVariable4"),
    ("test1_25_globalVariable7", "-test1_25_globalVariable6"),
]


def instrument_test1_25(m, assignments=UNARY25):
    """At test1_25_call1's entry, the assignments in order."""
    m.at_entry("test1_25_call1", lambda m: _assign(m, assignments))


def _writes_at(m, func, entry_writes, exit_writes):
    """Variable writes of the mutator at func's entry and at its exit."""
    for place, writes in ((m.at_entry, entry_writes), (m.at_exit, exit_writes)):
        if writes:
            place(func, lambda m, writes=writes: _assign(m, writes))


# ---- points and order ------------------------------------------------------

def instrument_test1_10(m, order=("test1_10_call1", "test1_10_call2", "test1_10_call3"),
                        writes=()):
    """Calls inserted at test1_10_func1's entry run in insertion order;
    writes: (lvalue, value) the mutator writes after them."""
    def snippets(m):
        for func in order:
            m.call(func)
        _assign(m, writes)
    m.at_entry("test1_10_func1", snippets)


def instrument_test1_11(m, points=None, callee="'test1_11_mutatee.c'::func2", call=None):
    """test1_11_call1 at test1_11_func1's entry, call2 before its call of
    func2, call3 after that call, call4 at its exit.  points: {call: one of
    "entry", "before", "after", "exit"} to put a call elsewhere.  callee:
    the function called in the middle; call(m, name) makes an inserted
    call (default: a plain inferior call)."""
    call = call or (lambda m, name: m.call(name))
    where = {"test1_11_call1": "entry", "test1_11_call2": "before",
             "test1_11_call3": "after", "test1_11_call4": "exit"}
    where.update(points or {})
    sites = m.call_sites("test1_11_func1", callee)
    places = {"entry": lambda cb: m.at_entry("test1_11_func1", cb),
              "before": lambda cb: [m.at_address(a, cb) for a, _ in sites],
              "after": lambda cb: [m.at_address(b, cb) for _, b in sites],
              "exit": lambda cb: m.at_exit("test1_11_func1", cb)}
    for func in sorted(where):
        places[where[func]](lambda m, func=func: call(m, func))


def instrument_test1_20(m, stride=9, clobber=None, entry_writes=(), exit_writes=()):
    """Calls of test1_20_call1 at every stride-th instruction of
    test1_20_func2's straight-line part (up to its first jump, where the
    sums are) and at three of the rest (the loop, whose instructions run
    fifty times).  gdb's inferior calls save and restore every register
    and the floating-point stack, as the mutator's trampolines must.
    clobber "int" or "float": at one point in the middle of the integer or
    the floating-point sum the stand-in disturbs the partial sum, as a
    trampoline that does not preserve it would (found by disassembly: the
    register that the middle add writes, or the top of the x87 stack).
    entry_writes, exit_writes: (lvalue, value) the mutator writes at
    test1_20_func2's entry or exit, after the calls there."""
    rows = m.instructions("test1_20_func2")
    jump = min(i for i, row in enumerate(rows) if row[1].startswith("j"))
    loop = rows[jump + 1:]
    for address, _, _ in rows[:jump + 1:stride] + loop[::len(loop) // 3 + 1]:
        m.at_address(address, lambda m: m.call("test1_20_call1"))
    if clobber == "int":
        first_fld = min(i for i, row in enumerate(rows) if row[1].startswith("fld"))
        adds = [i for i, (_, mnem, ops) in enumerate(rows[:first_fld])
                if mnem == "add" and re.match(r"%e[a-d]x,%e[a-d]x$", ops)]
        i = adds[len(adds) // 2]
        reg = rows[i][2].split(",")[1].lstrip("%")
        m.at_address(rows[i + 1][0], lambda m: m.set_reg(reg, m.reg(reg) + 1))
    elif clobber == "float":
        fadds = [i for i, (_, mnem, _) in enumerate(rows) if mnem == "faddp"]
        i = fadds[len(fadds) // 2]
        m.at_address(rows[i + 1][0], lambda m: m.write("$st0", "$st0 + 1"))
    _writes_at(m, "test1_20_func2", entry_writes, exit_writes)


# ---- trampoline guards -------------------------------------------------------

def _instrument_guard(m, n, guarded, nested=(1, 2)):
    """test1_<n>_func2's entry instrumentation calls test1_<n>_func3, whose
    own entry and exit instrumentation call test1_<n>_func4 with nested[0]
    and nested[1].  gdb's breakpoints do not fire inside a call that the
    stand-in makes, so the stand-in plays func3's trampolines itself around
    that call and runs each nested call only where the guard is off
    (guarded: (pre, post)); that is the state the mutator's guards leave."""
    func3, func4 = "test1_%d_func3" % n, "test1_%d_func4" % n

    def snippet(m):
        if not guarded[0]:
            m.call(func4, nested[0])
        m.call(func3)
        if not guarded[1]:
            m.call(func4, nested[1])
    m.at_entry("test1_%d_func2" % n, snippet)


def instrument_test1_31(m, guarded=(True, True), nested=(1, 2)):
    """The guard in force: no nested call runs."""
    _instrument_guard(m, 31, guarded, nested)


def instrument_test1_32(m, guarded=(False, False), nested=(1, 2)):
    """The guard switched off: both nested calls run."""
    _instrument_guard(m, 32, guarded, nested)


INSTRUMENT = {
    "test1_4": instrument_test1_4, "test1_5": instrument_test1_5,
    "test1_6": instrument_test1_6, "test1_7": instrument_test1_7,
    "test1_16": instrument_test1_16, "test1_25": instrument_test1_25,
    "test1_10": instrument_test1_10, "test1_11": instrument_test1_11,
    "test1_20": instrument_test1_20, "test1_31": instrument_test1_31,
    "test1_32": instrument_test1_32, "test1_37": instrument_test1_37,
}

PASS_LINES = {
    "test1_4": "Passed test #4 (sequence)",
    "test1_5": "Passed test #5 (if w.o. else)",
    "test1_6": "Passed test #6 (arithmetic operators)",
    "test1_7": "Passed test #7 (relational operators)",
    "test1_16": "Passed test #16 (if-else)",
    "test1_25": "Passed test #25 (unary operators)",
    "test1_10": "Passed test #10 (insert snippet order)",
    "test1_11": "Passed test #11 (snippets at entry,exit,call)",
    "test1_20": "Passed test #20 (instrument arbitrary points)",
    "test1_31": "Passed test #31 (non-recursive base tramp guard)",
    "test1_32": "Passed test #32 (recursive base tramp guard)",
    "test1_37": "Passed test #37 (instrument loops)",
}


def _row(test, rows):
    """The instrument function and the pass line of a row, from the module
    `rows` (default: this one) that holds INSTRUMENT and PASS_LINES."""
    rows = rows or sys.modules[__name__]
    return rows.INSTRUMENT[test], rows.PASS_LINES[test]


def run_cases(m, test, cases, checks=None, passes_first=False, formats=None, rows=None):
    """One session per case (what, keywords of the row's instrument
    function, the log's lines): "-run test" under the stand-in with that
    instrumentation; the whole log must be those lines (a pass also ends in
    "All tests passed."), the resume log the name and the verdict, and the
    status 0 for a pass and 255 otherwise.  A case passes when its lines
    hold the row's pass line.  passes_first: also check that the row
    records its pass before it logs the pass line.  formats: (keywords,
    texts): also check that a run with that instrumentation hands exactly
    those format texts to logerror, in order.  Without checks of the
    caller's own, the script ends here with the verdict.  rows: the module
    of the row's instrumentation (default: this one)."""
    c = checks or Checks()
    instrument, pass_line = _row(test, rows)
    for what, keywords, lines in cases:
        passed = pass_line in lines
        m.cmd("delete")
        m.start("-run", test, log=True, resumelog=True)
        instrument(m, **keywords)
        r = m.finish()
        c.row_end(r, test, lines + (["All tests passed."] if passed else []), passed, what)
    if passes_first:
        c.equal(pass_order(m, test, rows), ["test_passes", "pass line"],
                "the pass is recorded before the pass line is logged")
    if formats:
        keywords, texts = formats
        c.equal(log_calls(m, test, keywords, rows), texts, "format texts handed to logerror")
    if checks is None:
        c.done()


def log_calls(m, test, keywords=None, rows=None):
    """Run the row under its instrumentation (keywords as for run_cases)
    and return, in order, the format text handed to each logerror call and
    "test_passes" for each call of that."""
    events = []

    def logged(m):
        address = m.read("*(int *)($esp + 4)")
        events.append(m.mem(address, 200).split(b"\0")[0].decode())
    m.cmd("delete")
    m.start("-run", test, log=True)
    _row(test, rows)[0](m, **(keywords or {}))
    m.at_entry("test_passes", lambda m: events.append("test_passes"))
    m.at_entry("logerror", logged)
    m.finish()
    return events


def pass_order(m, test, rows=None):
    """Run the row with its right instrumentation and tell in which order
    it records its pass (test_passes) and logs its pass line: the list of
    "test_passes" and "pass line" events."""
    line = _row(test, rows)[1]
    return ["pass line" if e.startswith(line) else e
            for e in log_calls(m, test, rows=rows) if e == "test_passes" or e.startswith(line)]
