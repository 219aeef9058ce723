"""The names the mutator looks up in the thread mutatees: each function's
and variable's type (and initial value) in the debug information, its
binding in the symbol table and its symbol name (in the C++ builds the
functions of the tests and of the thread helper unit carry their parameter
types, the entry functions and the variables keep plain names); the
locals of the frames it reads; the record type of test_thread_7.  One
session over every thread mutatee of the build."""
import standin
import symbols
from mutatee import Checks, program


def fn(name, typ, params):
    return (name, typ, "T", params, None)


def var(name, typ, binding="B", initial=None):
    return (name, typ, binding, None, initial)


def entry(test):
    return (test + "_mutatee", "int (void)", "T", None, None)


THREAD_BODY = ("void *(void *)", "Pv")
LOCK_FN = ("int (Lock_t *)", "P15pthread_mutex_t")
HELPER = [
    fn("sleep_ms", "void (int)", "i"),
    fn("createThreads", "Thread_t *(unsigned int, ThreadMain_t, Thread_t *)", "jPFPvS_EPm"),
    var("attr", "pthread_attr_t"),
] + [fn(name, *LOCK_FN) for name in ("createLock", "destroyLock", "lockLock", "unlockLock")]

# deliverable: (rows, frames: function, its parameters, locals it must hold)
PROGRAMS = {
    "test_thread_1": (HELPER + [
        entry("test_thread_1"),
        fn("func1_1", "int (void)", "v"),
        fn("thread_main1", *THREAD_BODY),
        fn("register_my_lock", "void (unsigned long, unsigned int)", "mj"),
        fn("is_only_one", "int (void)", "v"),
        fn("all_threads_done", "int (void)", "v"),
        fn("local_pthread_self", "unsigned long (void)", "v"),
        var("current_locks", "unsigned long [10]"),
        var("test1threads", "Thread_t [10]"),
        var("real_lock", "pthread_mutex_t"),
        var("subtest1counter", "int", initial=0),
        var("subtest1err", "int", initial=0),
        var("done_threads", "int", initial=0),
        var("VANTRELinit_thelock", "void (*)(vantrel_lock_t *)", initial=0),
        var("VANTRELlock_thelock", "int (*)(vantrel_lock_t *)", initial=0),
        var("VANTRELunlock_thelock", "void (*)(vantrel_lock_t *)", initial=0),
        var("test1lock", "vantrel_lock_t", "d"),
    ], [("func1_1", [], [("VANTREL_pthread_self", "vantid_t (*)(void)"), ("lockres", "int"),
                         ("bigTIMEOUT", "int"), ("timeout", "int")])]),
    "test_thread_2": (HELPER + [
        entry("test_thread_2"),
        fn("func3_1", "void (void)", "v"),
        fn("thread_main3", *THREAD_BODY),
        var("test3_threads", "Thread_t [10]"),
        var("test3lock", "Lock_t"),
        var("mutateeIdle", "int", initial=0),
    ], []),
    "test_thread_3": (HELPER + [
        entry("test_thread_3"),
        fn("func4_1", "void (void)", "v"),
        fn("thread_main4", *THREAD_BODY),
        var("test4_threads", "Thread_t [10]"),
        var("test4lock", "Lock_t"),
        var("mutateeIdle", "int", initial=0),
    ], []),
    "test_thread_5": (HELPER + [
        entry("test_thread_5"),
        fn("func8_1", "void (void)", "v"),
        fn("thread_main8", *THREAD_BODY),
        var("test_thread_5_idle", "volatile int", initial=0),
        var("test8threads", "Thread_t [10]"),
    ], [("thread_main8", [("arg", "void *")], [("newmutex", "Lock_t")])]),
    "test_thread_6": ([
        entry("test_thread_6"),
        fn("init_func", *THREAD_BODY),
        var("done", "volatile int", initial=0),
        var("proc_current_state", "volatile int", initial=0),
        var("threads_running", "volatile int [4]"),
    ], [("test_thread_6_mutatee", [], [("i", "unsigned int"), ("threads", "thread_t [4]"),
                                       ("startedall", "int")])]),
    "test_thread_7": ([
        entry("test_thread_7"),
        fn("init_func", *THREAD_BODY),
        fn("test_thread_7_level0", "void (int)", "i"),
        fn("test_thread_7_level1", "void (void)", "v"),
        fn("test_thread_7_level2", "void (void)", "v"),
        fn("test_thread_7_level3", "int (volatile int)", "i"),
        fn("my_barrier", "void (volatile int *)", "PVi"),
        var("thrds", "thrds_t [8]"),
        var("threads_running", "volatile int [8]"),
        var("barrier_mutex", "testlock_t"),
        var("count_mutex", "testlock_t"),
        var("times_level1_called", "volatile int", initial=0),
        var("dont_optimize", "volatile int", initial=0),
        var("ok_to_go", "volatile unsigned int", initial=0),
    ], [("test_thread_7_level3", [("count", "volatile int")],
         [("prevent_optimization", "volatile int")]),
        ("test_thread_7_level1", [], [("bar", "int"), ("bar2", "int")]),
        ("my_barrier", [("br", "volatile int *")], [])]),
    "test_thread_8": ([
        entry("test_thread_8"),
        fn("check_sync", "void (thread_t)", "m"),
        fn("check_async", "void (thread_t)", "m"),
        fn("thr_loop", "void (int, thread_t)", "im"),
        fn("thr_func", "void (void *)", "Pv"),
        fn("init_func", *THREAD_BODY),
        var("thrds", "thread_t [5]"),
        var("thr_ids", "int [5]", "D"),
        var("ok_to_exit", "volatile int [5]"),
        var("threads_running", "volatile int [5]"),
        var("sync_failure", "volatile int", initial=0),
        var("async_failure", "volatile int", initial=0),
        var("timeout_failure", "volatile int", initial=0),
        var("thr_exits", "volatile unsigned int", initial=0),
    ], [("check_sync", [("sync_test", "thread_t")], []),
        ("check_async", [("async_test", "thread_t")], []),
        ("thr_loop", [("id", "int"), ("tid", "thread_t")], [])]),
}


def session(m):
    c = Checks()
    suffix = symbols.check_programs(m, c, "test_thread_1", PROGRAMS)
    m.program = program("test_thread_7" + suffix)
    m.cmd("file " + m.program)
    c.equal([l.strip() for l in m.cmd("ptype thrds_t").splitlines()[1:-1]],
            ["thread_t tid;", "int is_in_instr;", "int thread_setup;"],
            "test_thread_7: fields of thrds_t")
    m.cmd("file " + program("test_thread_8" + suffix))
    c.equal([m.read("thr_ids[%d]" % i) for i in range(5)], [0, 1, 2, 3, 4],
            "test_thread_8: initial thr_ids")
    c.done()


standin.scenario(session)
