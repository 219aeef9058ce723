"""test1_29F: the mutator writes 1 either into the C entry's variable
test1_29_globalVariable1, which the entry copies into the common member of
that name when it is nonzero, or into the member itself.  Nothing is
written either way."""
import fortran_frame as f

NAMES = f.Names("test1_29F", "test1_29f_globals", ["test1_29_globalvariable1", "passedtest"],
                ["test1_29_globalVariable1", "passedTest_"],
                ["test1_29f_init_globals", "test1_29_func1"], c_vars=["test1_29_globalVariable1"])
MEMBER = "test1_29f_globals_.test1_29_globalVariable1"


def writes(c_var=None, member=None):
    """c_var: written at main; member: written at the init routine's exit,
    before the copy."""
    def instrument(m):
        if c_var is not None:
            f.c_write(m, "test1_29_globalVariable1", c_var)
        if member is not None:
            m.at_exit("test1_29f_init_globals", lambda m: f.c_write(m, MEMBER, member))
    return instrument


f.run_cases("test1_29F", [
    ("C variable written", writes(c_var=1), True, []),
    ("member written", writes(member=1), True, []),
    # The copy of a nonzero C variable overrides the member.
    ("C variable 2 over a member of 1", writes(c_var=2, member=1), False, []),
    ("C variable 0 leaves the member", writes(c_var=0, member=1), True, []),
], NAMES, alone=(False, []))
