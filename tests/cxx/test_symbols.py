"""The names the mutator looks up in the C++ group mutatee: every class with
its bases, members, access, static and virtual members and signatures (as
gdb's ptype shows them from the debug information); every function's
symbol-table name (mangled from its parameter types) with its binding, and
the type gdb gives it; the global objects, globals and file-statics; the
parameters and locals of the functions whose frames the mutator reads.  In
the dynamic builds every external symbol is also in the dynamic symbol
table."""
import os
import subprocess

import standin
import symbols
from mutatee import Checks

TESTS = ["test5_%d" % n for n in range(1, 10)]
OBJECTS = [("test1", "arg_test"), ("test5_2_test2", "overload_func_test"),
           ("test5_3_test3", "overload_op_test"), ("test5_4_test4", "static_test"),
           ("test5_5_test5", "namespace_test"), ("test5_6_test6", "exception_test"),
           ("test5_7_test7", "template_test"), ("test5_8_test8", "decl_test"),
           ("test5_9_test9", "derivation_test")]

# name as gdb spells it, type, binding, parameter code, initial value (as
# symbols.check reads them)
NAMES = (
    [(t + "_mutatee", "int (void)", "T", None, None) for t in TESTS]
    + [("kill_compiler_warnings_" + t, "const char *(void)", "T", None, None) for t in TESTS]
    + [("test5_6_passed", "void (int)", "T", "i", None),
       ("test5_7_passed", "void (void)", "T", "v", None),
       ("test5_9_passed", "void (void)", "T", "v", None),
       ("CPP_DEFLT_ARG", "int", "D", None, 1024),
       ("passedTestCPP", "int [13]", "B", None, None),
       ("local_file_var_5_5", "int", "D", None, 3),
       ("'test5_4_mutatee.C'::local_file_var", "const int", "r", None, 3),
       ("'test5_8_mutatee.C'::inst_called", "int", "b", None, 0)]
    + [("'test5_%d_mutatee.C'::passed" % n, "int", "b", None, 0) for n in range(2, 10)]
    + [(obj, cls, "B", None, None) for obj, cls in OBJECTS]
)


def structors(cls, code, params="v", types=""):
    """The constructors C1, C2 and destructors D0, D1, D2 of a class (code:
    its mangled name; params and types: the constructor's parameters, as
    mangled and as gdb prints them after the object), all weak: they are
    inline or implicit."""
    return ([("_ZN%sC%dE%s" % (code, k, params), "W", "void (%s * const%s)" % (cls, types))
             for k in (1, 2)] +
            [("_ZN%sD%dEv" % (code, k), "W", "void (%s * const)" % cls) for k in (0, 1, 2)])


TEST_CLASSES = [cls for _, cls in OBJECTS]

# mangled name, nm binding, the type gdb gives the demangled name
MEMBERS = (
    [("_ZN13cpp_test_util8call_cppEi", "T", "void (cpp_test_util * const, int)"),
     ("_ZNK8cpp_test9func2_cppEv", "W", "int (const cpp_test * const)"),
     ("_ZN8arg_test5dummyEv", "T", "void (arg_test * const)"),
     ("_ZN8arg_test8arg_passEi", "T", "void (arg_test * const, int)"),
     ("_ZN8arg_test8call_cppEiRii", "T", "void (arg_test * const, const int, int &, int)"),
     ("_ZN18overload_func_test8call_cppEPKc", "T",
      "void (overload_func_test * const, const char *)"),
     ("_ZN18overload_func_test8call_cppEi", "T", "void (overload_func_test * const, int)"),
     ("_ZN18overload_func_test8call_cppEif", "T",
      "void (overload_func_test * const, int, float)"),
     ("_ZN18overload_func_test4passEv", "T", "void (overload_func_test * const)"),
     ("_ZN16overload_op_test8call_cppEi", "T", "void (overload_op_test * const, int)"),
     ("_ZN16overload_op_testppEv", "T", "int (overload_op_test * const)"),
     ("_ZN11static_test8call_cppEv", "W", "int (void)"),
     ("_ZN11static_test4passEv", "T", "void (static_test * const)"),
     ("_ZN11static_test5countE", "B", "int"),
     ("_ZN14namespace_test4passEv", "T", "void (namespace_test * const)"),
     ("_ZN14exception_test8call_cppEv", "T", "void (exception_test * const)"),
     ("_ZN16sample_exception8responseEv", "T", "void (sample_exception * const)"),
     ("_ZN9decl_test8call_cppEi", "T", "void (decl_test * const, int)")]
    + [("_ZN%d%s8func_cppEv" % (len(cls), cls), "T", "void (%s * const)" % cls)
       for cls in TEST_CLASSES]
    + [row for cls in TEST_CLASSES + ["cpp_test"]
       for row in structors(cls, "%d%s" % (len(cls), cls))]
    + structors("cpp_test_util", "13cpp_test_util", "i", ", int")
    + [(name, "W", "void (sample_exception * const)")
       for name in ("_ZN16sample_exceptionC1Ev", "_ZN16sample_exceptionC2Ev")]
    + [row for t, code in (("int", "i"), ("char", "c"), ("double", "d")) for row in (
        ("_ZN15sample_templateI%sE7contentEv" % code, "W",
         "%s (sample_template<%s> * const)" % (t, t)),
        ("_ZN15sample_templateI%sEC1ER%s" % (code, code), "W",
         "void (sample_template<%s> * const, %s &)" % (t, t)),
        ("_ZN15sample_templateI%sEC2ER%s" % (code, code), "W",
         "void (sample_template<%s> * const, %s &)" % (t, t)))]
)

CLASSES = {
    "cpp_test": """\
class cpp_test {

  public:
    cpp_test(void);
    ~cpp_test(void);
    virtual void func_cpp(void);
    virtual int func2_cpp(void) const;
}""",
    "cpp_test_util": """\
class cpp_test_util : public cpp_test {
  protected:
    int CPP_TEST_UTIL_VAR;

  public:
    cpp_test_util(int);
    void call_cpp(int);
}""",
    "arg_test": """\
class arg_test : public cpp_test_util {
  public:
    int value;

    arg_test(void);
    virtual void func_cpp(void);
  private:
    void dummy(void);
    void arg_pass(int);
    void call_cpp(int, int &, int);
}""",
    "overload_func_test": """\
class overload_func_test : public cpp_test_util {

  public:
    overload_func_test(void);
    virtual void func_cpp(void);
  private:
    void call_cpp(const char *);
    void call_cpp(int);
    void call_cpp(int, float);
    void pass(void);
}""",
    "overload_op_test": """\
class overload_op_test : public cpp_test_util {

  public:
    overload_op_test(void);
    virtual void func_cpp(void);
    void call_cpp(int);
    int operator++(void);
}""",
    "static_test": """\
class static_test : public cpp_test_util {
    static int count;

  public:
    static_test(void);
    virtual void func_cpp(void);
    static int call_cpp(void);
    void pass(void);
}""",
    "namespace_test": """\
class namespace_test : public cpp_test_util {
    int class_variable;

  public:
    namespace_test(void);
    virtual void func_cpp(void);
    void pass(void);
}""",
    "exception_test": """\
class exception_test : public cpp_test_util {

  public:
    exception_test(void);
    virtual void func_cpp(void);
  private:
    void call_cpp(void);
}""",
    "template_test": """\
class template_test : public cpp_test_util {

  public:
    template_test(void);
    virtual void func_cpp(void);
}""",
    "decl_test": """\
class decl_test : public cpp_test_util {

  public:
    decl_test(void);
    virtual void func_cpp(void);
  private:
    void call_cpp(int);
}""",
    "derivation_test": """\
class derivation_test : public cpp_test_util {

  public:
    derivation_test(void);
    virtual void func_cpp(void);
}""",
    "sample_exception": """\
class sample_exception {

  public:
    sample_exception(void);
    void response(void);
}""",
    "sample_template<int>": """\
class sample_template<int> [with T = int] {
    T item;

  public:
    sample_template(T &);
    T content(void);
}""",
    "sample_template<char>": """\
class sample_template<char> [with T = char] {
    T item;

  public:
    sample_template(T &);
    T content(void);
}""",
    "sample_template<double>": """\
class sample_template<double> [with T = double] {
    T item;

  public:
    sample_template(T &);
    T content(void);
}""",
}

CONST = "const int"
# function (as gdb spells it), parameters in order, the symbols of every
# block of its body (nested blocks included), each as (name, type)
FRAMES = [
    ("'arg_test::func_cpp()'", [("this", "arg_test * const")], [("test", "int"), ("arg2", "int")]),
    ("'arg_test::call_cpp(int, int&, int)'",
     [("this", "arg_test * const"), ("arg1", CONST), ("arg2", "int &"), ("arg3", "int")],
     [("m", CONST), ("n", "int"), ("reference", "int &"), ("dummystringthatisunique", "int")]),
    ("'arg_test::arg_pass(int)'", [("this", "arg_test * const"), ("test", "int")], []),
    ("'arg_test::dummy()'", [("this", "arg_test * const")],
     [("dummy1__", "int"), ("dummy2__", "int")]),
    ("'overload_func_test::call_cpp(char const*)'",
     [("this", "overload_func_test * const"), ("arg1", "const char *")],
     [("dummy1__", "int"), ("dummy2__", "int")]),
    ("'overload_func_test::call_cpp(int)'",
     [("this", "overload_func_test * const"), ("arg1", "int")],
     [("dummy1__", "int"), ("dummy2__", "int")]),
    ("'overload_func_test::call_cpp(int, float)'",
     [("this", "overload_func_test * const"), ("arg1", "int"), ("arg2", "float")],
     [("dummy1__", "int"), ("dummy2__", "int")]),
    ("'overload_op_test::func_cpp()'", [("this", "overload_op_test * const")],
     [("test", "overload_op_test")]),
    ("'overload_op_test::call_cpp(int)'", [("this", "overload_op_test * const"), ("arg", "int")],
     []),
    ("'static_test::func_cpp()'", [("this", "static_test * const")],
     [("obj1", "static_test"), ("obj2", "static_test")]),
    ("'namespace_test::func_cpp()'", [("this", "namespace_test * const")],
     [("local_fn_var", "int")]),
    ("'exception_test::call_cpp()'", [("this", "exception_test * const")],
     [("a", "volatile int")]),
    ("'exception_test::func_cpp()'", [("this", "exception_test * const")],
     [("testno", "int"), ("ex", "sample_exception &")]),
    ("'sample_exception::response()'", [("this", "sample_exception * const")],
     [("dummy1__", "int"), ("dummy2__", "int")]),
    ("test5_6_passed", [("arg", "int")], []),
    ("'template_test::func_cpp()'", [("this", "template_test * const")],
     [("int7", "int"), ("char7", "char"), ("item7_1", "sample_template<int>"),
      ("item7_2", "sample_template<char>")]),
    ("'sample_template<int>::content()'", [("this", "sample_template<int> * const")],
     [("ret", "int")]),
    ("'sample_template<char>::content()'", [("this", "sample_template<char> * const")],
     [("ret", "char")]),
    ("'sample_template<double>::content()'", [("this", "sample_template<double> * const")],
     [("ret", "double")]),
    ("'decl_test::func_cpp()'", [("this", "decl_test * const")], [("CPP_DEFLT_ARG", "int")]),
    ("'decl_test::call_cpp(int)'", [("this", "decl_test * const"), ("test", "int")], []),
    ("'cpp_test_util::call_cpp(int)'", [("this", "cpp_test_util * const"), ("test", "int")], []),
    ("'derivation_test::func_cpp()'", [("this", "derivation_test * const")],
     [("dummy1__", "int"), ("dummy2__", "int")]),
    ("'cpp_test_util::cpp_test_util(int)'", [("this", "cpp_test_util * const"), ("arg", "int")],
     []),
] + [("'sample_template<%s>::sample_template(%s&)'" % (t, t),
      [("this", "sample_template<%s> * const" % t), ("input", "%s &" % t)], [])
     for t in ("int", "char", "double")]

# Virtual tables and their type information (weak objects, V), and the
# type information of the thrown class that exception matching reads.
RTTI = (["_ZT%s%d%s" % (kind, len(cls), cls) for kind in "VI"
         for cls in ["cpp_test", "cpp_test_util"] + [cls for _, cls in OBJECTS]]
        + ["_ZTI16sample_exception"])


def frame(m, func):
    """(parameters in order, every other symbol of func's blocks), each as
    (name, type): the blocks are those of each of its instructions, up to
    the function's own."""
    import gdb  # the session runs inside gdb
    top = gdb.block_for_pc(m.addr(func))
    while top.function is None:
        top = top.superblock
    params, local = [], []
    for address, _, _ in m.instructions(func):
        block = gdb.block_for_pc(address)
        while block is not None:
            for s in block:
                row = (s.name, str(s.type))
                target = params if s.is_argument else local
                if row not in target:
                    target.append(row)
            if (block.start, block.end) == (top.start, top.end):
                break
            block = block.superblock
    return params, local


def session(m):
    c = Checks()
    symbols.check(m, c, NAMES)
    nm = subprocess.run(["nm", m.program], capture_output=True, text=True, check=True).stdout
    bound = {}
    for line in nm.splitlines():
        parts = line.split()
        if len(parts) == 3:
            bound.setdefault(parts[2], set()).add(parts[1])
    for mangled, binding, typ in MEMBERS:
        c.check(binding in bound.get(mangled, ()), "%s bound %s" % (mangled, binding),
                "nm: %r" % bound.get(mangled))
        name = subprocess.run(["c++filt", mangled], capture_output=True, text=True).stdout.strip()
        c.equal(m.cmd("whatis '%s'" % name).strip(), "type = " + typ, "%s: type" % name)
    for name in RTTI:
        c.check("V" in bound.get(name, ()), "%s bound V" % name, "nm: %r" % bound.get(name))
    for cls, text in CLASSES.items():
        c.equal(m.cmd("ptype " + cls.split(" ")[0]).strip(), "type = " + text, "class " + cls)
    for func, params, local in FRAMES:
        got_params, got_local = frame(m, func)
        c.equal(got_params, params, "%s: parameters" % func)
        missing = [v for v in local if v not in got_local]
        c.check(not missing, "%s: locals %s" % (func, missing), "symbols: %r" % got_local)
    if not m.program.endswith("_static"):
        dynamic = subprocess.run(["nm", "-D", "--defined-only", m.program], capture_output=True,
                                 text=True, check=True).stdout.split()
        external = [symbols.symbol(name, binding, params, True)
                    for name, _, binding, params, _ in NAMES if binding.isupper()]
        external += [mangled for mangled, binding, _ in MEMBERS]
        missing = [name for name in external if name not in dynamic]
        c.check(not missing, "every external symbol exported", "not in nm -D: %r" % missing)
    c.done()


standin.scenario(session)
