"""The class family at run time.  Before main the nine global objects are
built (each pointing at its class's virtual table, CPP_TEST_UTIL_VAR 3 in
test5_3_test3 and 0 elsewhere, test1.value 5); every virtual table holds, in
order, the two destructors, func_cpp (the pure-virtual handler in the two
abstract bases) and cpp_test::func2_cpp, which returns 0 on every object;
each entry function calls its object's func_cpp directly.  The shared
cpp_test_util::call_cpp records and logs test numbers 0 to 12 as its table
says and ignores larger ones, and no number writes outside passedTestCPP.
At exit each global object is destroyed once."""
import subprocess

import standin
from mutatee import Checks

OBJECTS = [("test5_3_test3", "overload_op_test"), ("test5_2_test2", "overload_func_test"),
           ("test1", "arg_test"), ("test5_7_test7", "template_test"),
           ("test5_6_test6", "exception_test"), ("test5_5_test5", "namespace_test"),
           ("test5_4_test4", "static_test"), ("test5_9_test9", "derivation_test"),
           ("test5_8_test8", "decl_test")]
ENTRIES = {"test5_3_test3": "test5_3", "test5_2_test2": "test5_2", "test1": "test5_1",
           "test5_7_test7": "test5_7", "test5_6_test6": "test5_6", "test5_5_test5": "test5_5",
           "test5_4_test4": "test5_4", "test5_9_test9": "test5_9", "test5_8_test8": "test5_8"}

INVALID = ["\tInvalid test %d requested",
           "\tThis invalid test# is most likely caused by the C++ class member function "
           "argument passing"]
TEXTS = {1: "C++ argument pass", 2: "overload function", 3: "overload operator",
         4: "static member", 5: "namespace", 7: "template", 8: "declaration", 9: "derivation",
         12: "C++ member function"}


def logged(n):
    """The lines call_cpp(n) logs."""
    if n > 12:
        return []
    if n in TEXTS:
        return ["Passed test #%d (%s)" % (n, TEXTS[n])]
    return [INVALID[0] % n, INVALID[1]]


# call_cpp's argument, in call order: above the table, at its ends, numbers
# without a text, negative ones, each number with a text
CALLS = [13, 42, 2147483647, 12, 6, -1, -13, -2147483648, 0, 10, 11, 1, 2, 3, 4, 5, 7, 8, 9]


def mangled(cls):
    return "%d%s" % (len(cls), cls)


def session(m):
    c = Checks()
    nm = subprocess.run(["nm", m.program], capture_output=True, text=True, check=True).stdout
    at = {}
    for line in nm.splitlines():
        parts = line.split()
        if len(parts) == 3:
            at.setdefault(int(parts[0], 16), set()).add(parts[2])
    address = {name: a for a, names in at.items() for name in names}

    m.start()
    # Built before main.
    for obj, cls in OBJECTS:
        c.equal(m.read("*(unsigned *)&%s" % obj), address["_ZTV" + mangled(cls)] + 8,
                "%s points at the virtual table of %s" % (obj, cls))
        c.equal(m.read("%s.CPP_TEST_UTIL_VAR" % obj), 3 if obj == "test5_3_test3" else 0,
                "%s.CPP_TEST_UTIL_VAR" % obj)
    c.equal(m.read("test1.value"), 5, "test1.value")
    c.equal(m.read("test5_5_test5.class_variable"), 0, "test5_5_test5.class_variable")
    c.equal(m.read("static_test::count"), 0, "static_test::count")
    c.equal(m.read("CPP_DEFLT_ARG"), 1024, "CPP_DEFLT_ARG")

    # Virtual tables: slots after the offset and the type information.
    pure = m.addr("__cxa_pure_virtual")
    func2 = address["_ZNK8cpp_test9func2_cppEv"]
    for cls in ["cpp_test", "cpp_test_util"] + [cls for _, cls in OBJECTS]:
        base = address["_ZTV" + mangled(cls)] + 8
        slots = [m.read("((unsigned *)%d)[%d]" % (base, k)) for k in range(4)]
        if cls in ("cpp_test", "cpp_test_util"):
            # g++ leaves the destructor slots of an abstract class's own
            # table empty: no complete object of it exists.
            c.check(slots[0] in (0, address["_ZN%sD1Ev" % mangled(cls)])
                    and slots[1] in (0, address["_ZN%sD0Ev" % mangled(cls)]),
                    "%s: destructor slots" % cls, "slots %r" % slots)
            # (in cxx_abs through the program's own PLT entry for it)
            where = m.cmd("info symbol %d" % slots[2])
            c.check(slots[2] == pure or where.startswith("__cxa_pure_virtual@plt "),
                    "%s: func_cpp slot holds the pure-virtual handler" % cls, where)
        else:
            names = [at.get(s, set()) for s in slots]
            for k, want in enumerate(["_ZN%sD1Ev", "_ZN%sD0Ev", "_ZN%s8func_cppEv"]):
                c.check(want % mangled(cls) in names[k], "%s: slot %d %s" % (cls, k, want % cls),
                        "names there: %r" % names[k])
        c.equal(slots[3], func2, "%s: func2_cpp slot" % cls)

    for obj, cls in OBJECTS:
        c.equal(m.call("%s.func2_cpp()" % obj), 0, "%s.func2_cpp()" % obj)
        entry = ENTRIES[obj] + "_mutatee"
        c.check(m.call_sites(entry, "'%s::func_cpp()'" % cls), "%s calls %s::func_cpp directly"
                % (entry, cls))
        indirect = [row for row in m.instructions(entry)
                    if row[1].startswith("call") and row[2].startswith("*")]
        c.equal(indirect, [], "%s: no call through the virtual table" % entry)

    # The shared reporting function, called on test5_9_test9; the 64 bytes
    # on either side of passedTestCPP (other units' statics) stay as they are.
    table = m.addr("passedTestCPP")
    around = m.mem(table - 64, 64) + m.mem(table + 52, 64)
    flags = set()
    for n in CALLS:
        before = len(m.result().stderr)
        m.call("test5_9_test9.cpp_test_util::call_cpp(%d)" % n)
        lines = m.result().stderr[before:].split("\n")[:-1]
        c.equal(lines, logged(n), "call_cpp(%d): lines logged" % n)
        if 0 <= n <= 12:
            flags.add(n)
        got = [m.read("passedTestCPP[%d]" % k) for k in range(13)]
        c.equal(got, [1 if k in flags else 0 for k in range(13)], "call_cpp(%d): passedTestCPP" % n)
        c.equal(m.read("CPP_DEFLT_ARG"), 1024, "call_cpp(%d): CPP_DEFLT_ARG untouched" % n)
        c.check(m.mem(table - 64, 64) + m.mem(table + 52, 64) == around,
                "call_cpp(%d): nothing written beside passedTestCPP" % n)
    c.equal(m.read("test5_9_test9.CPP_TEST_UTIL_VAR"), 0, "the object untouched")

    # Destroyed at exit, each once.
    destroyed = []
    for obj, cls in OBJECTS:
        m.at_address(address["_ZN%sD1Ev" % mangled(cls)],
                     lambda m, cls=cls: destroyed.append((cls, m.arg(0))))
    r = m.finish()
    c.equal(r.status, 0, "exit status")
    c.equal(sorted(destroyed), sorted((cls, m.addr(obj)) for obj, cls in OBJECTS),
            "every global object destroyed once at exit")
    c.done()


standin.scenario(session)
