"""Valgrind's lackey as an independent witness of the routine's memory
accesses: lackey(program, args, routine) runs the program under lackey
and folds the data accesses it traces inside the routine per instruction,
a list of LackeyStep."""

import os
import subprocess

import standin
from memory_instrumentation import ROUTINE


class LackeyStep:
    """The data accesses that lackey saw one instruction make, folded: an
    instruction repeated in place (a repeated string instruction) is one,
    and its accesses to consecutive bytes are one each.  accesses: list of
    (kind, address, size) with kind "L", "S" or "M"."""

    def __init__(self, pc):
        self.pc = pc
        self.accesses = []

    def __repr__(self):
        return "LackeyStep(0x%x, %r)" % (self.pc, self.accesses)


def _symbol_range(program, routine):
    out = subprocess.run(["nm", "-S", program], check=True, capture_output=True,
                         text=True).stdout
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 4 and parts[3] == routine:
            start = int(parts[0], 16)
            return start, start + int(parts[1], 16)
    raise standin.StandinError("no %s in %s" % (routine, program))


def lackey(program, args=(), routine=ROUTINE, cwd=None, timeout=120):
    """Run program under lackey and fold the data accesses of the
    instructions inside routine; the list of LackeyStep in order."""
    start, end = _symbol_range(program, routine)
    cwd = cwd or os.getcwd()
    logpath = os.path.join(cwd, "lackey.out")
    # Without optimisation of its code: the optimiser drops loads whose
    # value is not used, and the routine's loads mostly are not.
    subprocess.run(["valgrind", "--tool=lackey", "--trace-mem=yes", "--vex-iropt-level=0",
                    "--log-file=" + logpath, program] + list(args),
                   cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   timeout=timeout)
    steps = []
    current = None      # the instruction the data accesses belong to
    previous_pc = None
    with open(logpath) as f:
        for line in f:
            if line.startswith("I"):
                pc = int(line.split()[1].split(",")[0], 16)
                if not start <= pc < end:
                    current = None
                elif pc != previous_pc or current is None:
                    current = LackeyStep(pc)
                    steps.append(current)
                previous_pc = pc
            elif line[:1] == " " and current is not None:
                kind, rest = line.split()
                address, size = rest.split(",")
                _fold(current, kind, int(address, 16), int(size))
    return steps


def _fold(step, kind, address, size):
    """Add one traced access: it extends an earlier one of the same kind
    that ends where it begins, it turns a load of the same bytes into a
    read-modify-write, or it is a new access."""
    for k, (kk, a, s) in enumerate(step.accesses):
        if kk == kind and a + s == address:
            step.accesses[k] = (kk, a, s + size)
            return
        if kk == "L" and kind in ("S", "M") and a == address and s == size:
            # A read-modify-write: xchg's locked exchange comes as a load
            # and then a modify of the same bytes.
            step.accesses[k] = ("M", a, s)
            return
    step.accesses.append((kind, address, size))
