"""Source lines and code ranges from a program's debug information, read
under gdb: the line of an address, the lines of one function's calls of
another, and the range of a function's code.  The scenarios use them to
check the line numbers that reports print; test1_30's instrumentation
writes what they give."""


def source_line(address):
    """The source line of an address, from the line table."""
    import gdb  # the session runs inside gdb
    return gdb.find_pc_line(address).line


def call_lines(m, caller, callee):
    """The source lines of the calls of callee in caller."""
    return [source_line(a) for a, _ in m.call_sites(caller, callee)]


def function_range(m, func):
    """[start, end) of func's code, from the debug information."""
    import gdb
    block = gdb.block_for_pc(m.addr(func))
    return block.start, block.end
