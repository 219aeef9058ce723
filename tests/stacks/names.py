"""The names the mutator looks up in the stack-walk mutatees: every function
of the chains (C++ names in the C++ builds, but for the entry functions),
the counters (file-static), and the local that keeps the old SIGALRM
disposition.  One session over the four mutatees of the build."""
import standin
import symbols
from mutatee import Checks

VOID = ("void (void)", "T", "v", None)
HANDLER = ("void (int)", "T", "i", None)


def chain(test, *funcs):
    return [(test + "_mutatee", "int (void)", "T", None, None)] + [
        ("%s_func%d" % (test, n),) + VOID for n in funcs]


OLD_HANDLER = [("old_handler", "void (*)(int)")]

# deliverable: (rows, frames)
PROGRAMS = {
    "test_stack_1": (chain("test_stack_1", 1, 2, 3) + [
        ("globalVariable1_1", "int", "b", None, 0)], []),
    "test_stack_2": (chain("test_stack_2", 1, 2, 3, 4) + [
        ("sigalrm_handler",) + HANDLER,
        ("globalVariable2_1", "int", "b", None, 0),
        ("globalVariable2_2", "volatile int", "b", None, 0),
    ], [("test_stack_2_func1", [], OLD_HANDLER), ("sigalrm_handler", [("signum", "int")], [])]),
    "test_stack_3": (chain("test_stack_3", 1, 2, 3, 4), []),
    "test_stack_4": (chain("test_stack_4", 1, 2, 3, 4, 5) + [
        ("test_stack_4_sigalrm_handler",) + HANDLER,
        ("globalVariable4_1", "int", "b", None, 0),
        ("globalVariable4_2", "volatile int", "b", None, 0),
    ], [("test_stack_4_func1", [], OLD_HANDLER),
        ("test_stack_4_sigalrm_handler", [("signum", "int")], [])]),
}


def session(m):
    c = Checks()
    symbols.check_programs(m, c, "test_stack_1", PROGRAMS)
    c.done()


standin.scenario(session)
