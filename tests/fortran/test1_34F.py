"""test1_34F: the mutator examines the loops of test1_34_func2, which
nothing in the mutatee calls, and the test always passes.  Only a real
mutator's analysis can judge its loop information; the cheapest honest
check here is the shape itself: the natural loops of the function's
disassembly (four: an outer one holding a loop with a loop inside it and a
loop tested after its body, the others tested before) and what the
function writes when the stand-in runs it as one-time code."""
import fortran_frame as f
from fortran_frame import record
from snippet_point_rows import flow_graph

NAMES = f.Names("test1_34F", "test1_34f_globals", ["passedtest"], ["passedTest_"],
                ["test1_34_func1", "test1_34_func2"],
                frames=[("test1_34_func2", [], [("kludge", f.INT), ("i", f.INT), ("j", f.INT),
                                                ("k", f.INT)])])

RECORDS = []
for i in range(10):
    RECORDS.append(record("i = ", i))
    for j in range(10):
        RECORDS.append(record("j = ", j))
        RECORDS += [record("k = ", k) for k in range(10)]
    RECORDS.append(record("j = ", 11))


def loop_shape(m):
    """(depth, tested before the body) of each natural loop: the depth is
    the number of other loops holding its header; a loop whose header
    block makes no call (the body writes a record) tests before its
    body."""
    rows = m.instructions("test1_34_func2")
    last_of, _, bodies = flow_graph(rows)
    shape = []
    for h, body in bodies.items():
        depth = sum(1 for g, other in bodies.items() if g != h and h in other)
        calls = [a for a, mnem, _ in rows if h <= a <= last_of[h] and mnem.startswith("call")]
        shape.append((depth, not calls))
    return sorted(shape)


def loops(m, c):
    c.equal(loop_shape(m), [(0, True), (1, False), (1, True), (2, True)],
            "test1_34_func2: loops as (depth, tested before the body)")


f.run_cases("test1_34F", [
    ("loops examined", lambda m: None, True, []),
    ("test1_34_func2 run as one-time code",
     lambda m: m.at_entry("test1_34_func1", lambda m: f.fcall(m, "test1_34_func2")),
     True, RECORDS),
], NAMES, alone=(True, []), extra=loops)
