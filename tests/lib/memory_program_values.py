"""The parts of the memory-access tests' expected log lines that come from
the program under gdb, not from fixed numbers: where its data lies, and
what the stand-in's faultless instrumentation records for a test."""

from memory_instrumentation import calls


def recorded(test, steps):
    """The values that test's instrumentation records, in order (None for
    the counters)."""
    return [value for step in steps for _, value in calls(test, step)]


def hexaddr(m, name, offset=0):
    """The address of name plus offset as the mutatee's %p prints it."""
    return "0x%x" % (m.addr(name) + offset)
