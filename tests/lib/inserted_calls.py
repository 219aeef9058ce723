"""Calls inserted at a function's entry that the arriving thread makes
itself, as inserted code runs: the other threads go on meanwhile (an
inferior call would hold them), so the callee may wait for them.  The
stand-in has no trampoline: the callee's caller in a stack walk is the
function it was inserted into, just past its frame set-up."""
from standin import StandinError

# push %ebp; mov %esp,%ebp: the frame set-up every function here begins with.
PROLOGUE = b"\x55\x89\xe5"


def insert_call(m, func, callee, when=None, stop=False):
    """At each arrival of a thread at func's entry (for which `when(m)`
    holds, if given) the thread itself calls callee (void, no arguments)
    before func's body runs.  The stand-in does func's frame set-up for it
    (`push %ebp; mov %esp,%ebp`), then pushes the address that follows it
    as the return address and resumes the thread in callee: back from the
    call the thread goes on in func as if it had set up its frame itself,
    and a walk from inside callee finds func, with its frame, as the
    caller.  With stop, `cont` returns once a call is inserted (before the
    thread makes it).  Returns the breakpoint."""
    entry = m.addr(func)
    target = m.addr(callee)
    if m.mem(entry, len(PROLOGUE)) != PROLOGUE:
        raise StandinError("%s does not begin with push %%ebp; mov %%esp,%%ebp" % func)

    def arrive(m):
        if when is not None and not when(m):
            return False
        esp = m.reg("esp") - 8
        m.poke(esp, (entry + len(PROLOGUE)).to_bytes(4, "little")
               + m.reg("ebp").to_bytes(4, "little"))
        for reg, value in (("ebp", esp + 4), ("esp", esp), ("eip", target)):
            m.set_reg(reg, value)
        return stop

    return m.at_address(entry, arrive)
